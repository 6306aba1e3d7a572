/*
 * Checks that the emblem editor marks the chosen option in its four lists, and goes on doing so
 * when another tab is opened. Marked reads the marks from the screen's objects, the test's current
 * gives the ids expected from the player's data, and the two are compared after each choice.
 */
#include "game/GameTest.h"
#include "game/lobby/profile/emblem/UiViewDecoration.h"

namespace game {
namespace {

using EmblemTest = SignedInTest;

// The ids of the options that show the mark, in each of the editor's lists.
std::vector<std::vector<std::string>> Marked() {
    // Each list gets an entry even if nothing in it is marked, so a missing mark and a doubled one
    // both spoil the comparison.
    std::vector<std::vector<std::string>> marked;
    for (const char* list : {"listShape", "listColor", "listBorder", "listIcon"}) {
        marked.emplace_back();
        for (const Ref<Object>& option : UiViewDecoration::instance->object->Find(list)->Find("content")->Children()) {
            if (option->Find("imageSelected")->IsActive()) marked.back().push_back(option->name);
        }
    }
    return marked;
}

TEST_F(EmblemTest, EveryTabKeepsMarkingItsChoice) {
    Do(R"(patch {"ReceivedDailyReward": true})");
    Do("click buttonPlayerInfo");
    Do("click buttonEmblem");
    // Held by reference, so that current follows each click; a copy would keep the first emblem.
    const EmblemData& emblem = Player().EmblemData;
    const auto current = [&] {
        // Must keep the order in which Marked goes through the lists. Single and double colours
        // share one list, so the emblem's flag decides which id is expected there.
        return std::vector<std::vector<std::string>>{
            {emblem.EmblemShape},
            {emblem.IsEmblemSingleColor ? emblem.EmblemSingleColor : emblem.EmblemDoubleColor},
            {emblem.EmblemBorderColor},
            {emblem.EmblemIcon}};
    };
    EXPECT_EQ(Marked(), current());
    Do("click SpriteShape009");
    EXPECT_EQ(Marked(), current());
    Do("click btnShapeColor");
    Do("click SingleColor003");
    EXPECT_EQ(Marked(), current());
    Do("click btnIconColor");
    Do("click SpriteIcon027");
    EXPECT_EQ(Marked(), current());
}

}  // namespace
}  // namespace game
