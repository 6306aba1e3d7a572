/*
 * Checks where layouts put their children and when they do it. One test rebuilds a hidden tree by
 * an explicit call; the other lets `World::Step` notice changes.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/layout/Layout.h"

using namespace engine;

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, NestedGroupsAreRebuiltOnDemandWhileHidden) {
    const Ref<Object> column = Make(R"(
        {with: [ColumnLayout, Fitter], fit: Height, size: [340, 0], spacing: 20, padding: 5, active: false, children: [
          {name: grid, with: [GridLayout, Fitter], fit: Height, size: [330, 0], cellSize: 100, spacing: 10,
           childAlign: TopLeft, children: [{repeat: 4, name: "cell${n}"}]},
          {size: 500, active: false},
          {name: footer, size: 50}]})");
    Layout::Rebuild(column);
    // Three cells fit in a row, 3 * 100 + 2 * 10 = 320 of 330, so four cells take two rows, 210
    // high. The column is 5 + 210 + 20 + 50 + 5 = 290; the inactive child adds neither its size
    // nor a gap.
    EXPECT_EQ(column->Size(), Vec2(340, 290));
    // It opens the second row: x = -165 + 50 and y = 105 - 100 - 10 - 50.
    EXPECT_EQ(column->Find("cell4")->LocalPosition(), Vec3(-115, -55, 0));
    EXPECT_EQ(column->Find("footer")->LocalPosition(), Vec3(0, -115, 0));
}

TEST_F(LayoutTest, ARowFollowsChangesButLeavesAMovedChildAlone) {
    MakeCanvas(R"({name: row, with: RowLayout, children: [
                    {name: icon, size: 50}, {name: amount, with: [Text, Fitter], text: "1"}]})");
    const Ref<Object> icon = canvas->Find("icon");
    Find<Text>("amount")->text = "12,000";
    World::Step();
    // The row is centred, so the icon's middle is at -(50 + width) / 2 + 25 = -width / 2.
    EXPECT_FLOAT_EQ(icon->LocalPosition().x, -Find<Text>("amount")->PreferredWidth() / 2);

    icon->SetLocalPosition({0, 99, 0});
    World::Step();
    // Nothing that the row depends on has changed, so it does not put the icon back.
    EXPECT_EQ(icon->LocalPosition().y, 99);

    Find<Layout>("row")->enabled = false;
    canvas->Find("amount")->Hide();
    World::Step();
    EXPECT_EQ(icon->LocalPosition().y, 99);
    // Enabling the layout makes it arrange again, now with the icon alone in the middle.
    Find<Layout>("row")->enabled = true;
    World::Step();
    EXPECT_EQ(icon->LocalPosition(), Vec3(0));
}

}  // namespace
