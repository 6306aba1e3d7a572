/*
 * Works the controls as a user would, with taps, drags, keys, text and the wheel, and checks their
 * values and the changes they report. Each test builds its controls from YAML on the canvas of
 * `UiTest`, feeds the input and lets the world run before it looks. `Count` hooks the shared
 * counter `changes` to a control's actions, so a test can tell one report from several.
 */
#include "TempFolder.h"
#include "engine/content/Content.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ListView.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

namespace {

class ControlsTest : public UiTest {
protected:
    void Count(Actions& actions) {
        actions.calls.push_back({"Count", canvas, [this] { ++changes; }});
    }

    int changes = 0;
};

TEST_F(ControlsTest, ASliderFollowsThePointerInWholeStepsAndReportsEachChange) {
    MakeCanvas(R"({name: slider, with: [Image, Slider], size: [200, 50], maxValue: 10, wholeNumbers: true,
                   children: [{name: bar, with: Image}, {name: handle}]})");
    const Ref<Slider> slider = Find<Slider>("slider");
    Count(slider->changed);
    Tap({43, 0});
    // The slider spans -100 to 100, so x = 43 is (43 + 100) / 200 * 10 = 7.15, rounded to 7. The
    // handle moves to the rounded value: -100 + 7 * 20 = 40.
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_NEAR(canvas->Find("handle")->Position().x, 40, 0.01);
    Drag({41, 0}, {900, 300});
    EXPECT_EQ(slider->Value(), 10);
    // The tap reported 7. Pressing at 41 gives 7 again and reports nothing, and dragging past the
    // end stops at 10, the second change.
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, AFieldEditsByCharacterComposesAndKeepsItsKeys) {
    MakeCanvas(R"({name: field, with: [Image, InputField], size: 200, characterLimit: 4,
                   children: [{name: line, with: Text}, {name: placeholder}, {name: caret}]})");
    const Ref<InputField> field = Find<InputField>("field");
    Count(field->changed);
    // No field has the focus yet, so this text must go nowhere.
    Input::FeedText("unfocused");
    Tap({0, 0});
    Input::FeedText("a\n불꽃bcd");
    for (const Key key : {Key::Left, Key::Backspace}) Input::FeedKey(key);
    Settle();
    // The line break is dropped and the limit of 4 counts characters, not bytes, which leaves
    // "a불꽃b". Left steps before the b, and Backspace takes the whole 꽃.
    EXPECT_EQ(field->Value(), "a불b");
    EXPECT_FALSE(Input::WentDown(Key::Backspace));
    // One change for the text and one for the deletion; moving the caret is none.
    EXPECT_EQ(changes, 2);

    // The second composition replaces the first. Tapping outside takes the focus away and commits
    // what was composed at the caret.
    for (const char* composing : {"ㅎ", "하"}) Input::FeedComposition(composing);
    Tap({500, 0});
    EXPECT_EQ(field->Value(), "a불하b");
    EXPECT_FALSE(Input::IsTyping());
    // With the focus gone, the key reaches the game again, and for one step only.
    Input::FeedKey(Key::Backspace);
    World::Step();
    EXPECT_TRUE(Input::WentDown(Key::Backspace));
    World::Step();
    EXPECT_FALSE(Input::WentDown(Key::Backspace));
}

// Tab and Shift+Tab go round the fields shown on the focused field's canvas, and the key reaches nothing else.
TEST_F(ControlsTest, TabHandsTheFocusRoundTheFieldsShownOnOneCanvas) {
    const std::string field =
        "with: [Image, InputField], size: [200, 40], children: [{name: line, with: Text}, "
        "{name: placeholder}, {name: caret}]";
    MakeCanvas(
        fmt::format("{{name: name, at: [0, 100], {0}}}, {{name: hidden, active: false, {0}}}, "
                    "{{name: password, {0}}}, {{name: code, at: [0, -100], {0}}}",
                    field));
    const Ref<Object> other = Make(fmt::format("{{with: Canvas, children: [{{name: elsewhere, {}}}]}}", field));
    struct Press {
        bool shift;
        const char* then;
    };
    Tap({0, 100});
    for (const Press press :
         {Press{false, "password"}, {false, "code"}, {false, "name"}, {true, "code"}, {true, "password"}}) {
        Input::FeedKey(Key::Tab, press.shift);
        Settle();
        EXPECT_EQ(InputField::Focused(), Find<InputField>(press.then)) << press.shift << " to " << press.then;
        EXPECT_FALSE(Input::WentDown(Key::Tab));
    }
    Input::FeedText("secret");
    Settle();
    EXPECT_EQ(Find<InputField>("password")->Value(), "secret");
    for (const Ref<InputField>& untouched :
         {Find<InputField>("name"), Find<InputField>("code"), other->Find("elsewhere")->Get<InputField>()})
        EXPECT_EQ(untouched->Value(), "");
}

TEST_F(ControlsTest, AScrollViewGlidesSpringsBackAndTakesTheWheel) {
    MakeCanvas(R"({name: view, with: [Image, ScrollView], size: 400, horizontal: true,
                   children: [{name: content, anchor: left, size: [3000, 400]}]})");
    const Ref<ScrollView> view = Find<ScrollView>("view");
    // The drag itself covers 200, so a position beyond 400 needs the glide after the release.
    Drag({100, 0}, {-100, 0}, 10);
    World::Run(3);
    EXPECT_GT(view->ScrollPosition(), 400);

    view->SetScrollPosition(0);
    Drag({-100, 0}, {100, 0}, 10);
    // Dragging the other way at the start pulls the content past its edge, from where it springs
    // back to 0.
    EXPECT_LT(view->ScrollPosition(), -20);
    World::Run(1);
    EXPECT_NEAR(view->ScrollPosition(), 0, 0.01);

    Input::FeedWheel(-100);
    World::Run(1);
    // The end of the way is the content's width less the view's, 3000 - 400 = 2600, and the wheel
    // cannot go past it.
    EXPECT_NEAR(view->ScrollPosition(), 2600, 0.01);
}

// A source of a hundred rows, each 100 high. It takes its cells from the ListView on its own
// object, so it has to be added to that object.
class Hundred : public Component, public ListSource {
public:
    int GetNumberOfCells() override { return 100; }
    float GetCellViewSize(int) override { return 100; }
    Ref<CellView> GetCellView(int) override { return object->Get<ListView>()->GetCellView(Template("cell")); }
};

TEST_F(ControlsTest, AListHasCellsOnlyForTheRowsInSightAndJumpsToAnyRow) {
    const TempFolder folder;
    folder.Write("cell.yaml", "with: CellView");
    Content::SetRoot(folder.path);
    MakeCanvas("{name: list, with: ListView, size: 250, children: [{name: content}]}");
    const Ref<ListView> list = Find<ListView>("list");
    int recycled = 0;
    list->cellWillRecycle.Subscribe(list, [&](Ref<CellView>) { ++recycled; });
    list->SetSource(list->object->Add<Hundred>().Get());
    list->ReloadData();

    // Both offsets of 0.5 put the middle of row 50 on the middle of the view: the top of the view
    // is then at 5050 - 125 = 4925.
    list->JumpToDataIndex(50, {.viewOffset = 0.5f, .cellOffset = 0.5f, .seconds = 2, .done = [this] { ++changes; }});
    World::Run(3);
    EXPECT_EQ(changes, 1);
    // The view now shows 4925 to 5175, rows 49 to 51, so rows 0 to 48 have come and gone.
    EXPECT_EQ(recycled, 49);
    // A view of 250 can touch at most 4 rows of 100, so more children would mean that cells are
    // not used again.
    EXPECT_LE(list->content->ChildCount(), 4);

    // Reloading at the present fraction keeps the place, so row 50 is still the middle one of
    // three.
    list->ReloadData(list->ScrollFraction());
    ASSERT_EQ(list->ActiveCells().size(), 3u);
    EXPECT_EQ(list->ActiveCells()[1]->dataIndex, 50);
    EXPECT_NEAR(list->ActiveCells()[1]->object->Position().y, 0, 0.01);
    Content::SetRoot("");
}

}  // namespace
