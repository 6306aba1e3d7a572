/*
 * Builds object trees from YAML and checks what templates, parameters, overrides and anchors make
 * of them. The fixture writes a few templates into a temporary folder and makes it the content
 * root. Make then expands a text that uses them, creates the nodes and binds their components,
 * here Knob and Desk, which exist to show each kind of binding: values, references, lists, nested
 * structures and actions. The last test feeds it broken texts and compares the start of the error,
 * which carries file and line.
 */
#include "TempFolder.h"
#include "WorldTest.h"
#include "engine/content/Binder.h"
#include "engine/content/Content.h"

namespace engine {
namespace {

// Content spells these values by name, as in "mood: Angry", so renaming one also means changing
// the YAML below.
enum class Mood { Calm, Angry };

class Knob : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("label", label);
        bind.Field("mood", mood);
        bind.Field("click", click);
    }

    // Stays "unset" when the content gives no label or a null one. The knob template passes its
    // text parameter on, whose default is null, and the nesting test relies on this.
    std::string label = "unset";
    Mood mood = Mood::Calm;
    Actions click;
};

// Inherits Bind and so takes the same fields. Because it is a Knob, references and lists of Knob
// accept it.
class FancyKnob : public Knob {};

// A reference that the content does not mention is looked up by the field's own name: lamp finds
// the node named "lamp", and knobs collects the nodes named "knob". If there is no such node,
// Field reports an error, while Optional leaves the reference empty.
class Desk : public Component {
public:
    struct Drawer {
        void Bind(Binder& bind) {
            bind.Field("handle", handle);
            bind.Required("depth", depth);
        }
        Ref<Knob> handle;
        int depth = 0;
    };

    void Bind(Binder& bind) override {
        bind.Field("lamp", lamp);
        bind.Optional("spare", spare);
        bind.Field("knob", knobs);
        bind.Field("drawers", drawers);
        bind.Action("Add", &Desk::Add);
        bind.Action("Pick", &Desk::Pick);
        // Add takes a number, Pick a node and Clear nothing. The content must match that, and both
        // a missing and a surplus argument are errors.
        bind.Action("Clear", [this] { total = 0; });
    }
    void Add(int amount) { total += amount; }
    void Pick(Ref<Knob> knob) { spare = knob; }

    Ref<Object> lamp;
    Ref<Knob> spare;
    std::vector<Ref<Knob>> knobs;
    std::vector<Drawer> drawers;
    // Starts away from zero so that the effect of Clear can be seen.
    int total = 100;
};

REGISTER_COMPONENT(Knob);
REGISTER_COMPONENT(FancyKnob);
REGISTER_COMPONENT(Desk);

class TemplateTest : public WorldTest {
protected:
    TemplateTest() {
        folder.Write("knob.yaml", "{params: {text: ~}, with: Knob, label: $text}");
        folder.Write("desk.yaml", R"(
params: {count: 2}
with: Desk
slot: top
children:
  - name: top
    children: [{name: lamp}, {use: knob, repeat: $count, text: "knob ${n}"}]
)");
        folder.Write("big-desk.yaml", "{use: desk, count: 5}");
        folder.Write("loop.yaml", "children:\n  - use: loop");
        Content::SetRoot(folder.path);
    }
    ~TemplateTest() override { Content::SetRoot(""); }

    TempFolder folder;
};

TEST_F(TemplateTest, ATemplateTakesTheParametersOfTheOneItUses) {
    // big-desk raises the count to 5, which gives five knobs and the lamp, 6 children. In the
    // second line the user's own count of 1 wins over it, which leaves 2.
    EXPECT_EQ(Make("use: big-desk")->Find("top")->ChildCount(), 6);
    EXPECT_EQ(Make("{use: big-desk, count: 1}")->Find("top")->ChildCount(), 2);
}

TEST_F(TemplateTest, TemplatesNestAndTakeParametersOverridesAndChildren) {
    const auto desk = Make(R"(
use: desk
count: 3
drawers: [{handle: left, depth: 4}]
set: {top/knob: {with: FancyKnob, mood: Angry}}
children:
  - {use: knob, each: [{name: left, click: [Clear, {Add: 5}, {Pick: right}]}, {name: right}]}
  - {use: knob, if: false}
)")
                          ->Get<Desk>();

    // An ASSERT, since the lines below index up to 2. The nodes "left" and "right" do not count
    // here, because their names differ from "knob".
    ASSERT_EQ(desk->knobs.size(), 3u);
    EXPECT_EQ(desk->knobs[2]->label, "knob 3");
    EXPECT_EQ(desk->knobs[0]->TypeName(), "FancyKnob");
    EXPECT_EQ(desk->knobs[0]->mood, Mood::Angry);
    // Lamp, three knobs, "left" and "right" make 6; the child with "if: false" is not created.
    EXPECT_EQ(desk->lamp->Parent()->ChildCount(), 6);
    EXPECT_FALSE(desk->spare);

    // The drawer's handle is the knob "left", whose click runs its three actions in the order
    // written: Clear takes the total from 100 to 0, Add makes it 5, and Pick puts "right" into
    // spare. Without Clear it would be 105, and with Clear last it would be 0.
    desk->drawers.at(0).handle->click.Invoke();
    EXPECT_EQ(desk->total, 5);
    EXPECT_EQ(desk->spare->object->name, "right");
    EXPECT_EQ(desk->spare->label, "unset");
}

// The origin is the panel's centre, so its top right is (500, 250), and the offset gives (490,
// 230). Doubling the panel moves that corner to (1000, 500) and the widget to (990, 480). The bar
// spans the width less its insets, 2000 - 10 - 30 = 1960, and starts at -1000 + 10 = -990.
TEST_F(TemplateTest, WidgetsFollowTheirAnchorsWhenTheParentIsResized) {
    const auto panel = Make(R"(
size: [1000, 500]
children:
  - {name: corner, anchor: top-right, at: [-10, -20], size: [100, 50]}
  - {name: bar, anchor: fill-bottom, size: [0, 80], inset: [10, 0, 30, 0]}
)");
    const auto bar = panel->Find("bar");
    EXPECT_EQ(panel->Find("corner")->Position(), Vec3(490, 230, 0));
    panel->SetSize({2000, 1000});
    EXPECT_EQ(panel->Find("corner")->Position(), Vec3(990, 480, 0));
    EXPECT_EQ(bar->Size(), Vec2(1960, 80));
    EXPECT_EQ(bar->ToWorld(Vec3(bar->LocalRect().min, 0)), Vec3(-990, -500, 0));
}

TEST_F(TemplateTest, BrokenContentNamesItsFileAndLineAndLeavesNothingBehind) {
    // The second text is the beginning of the message, so what follows it may vary. Blank lines
    // count, and a mistake inside a template names the template's own file, as with loop.yaml. The
    // last text is a node that holds itself through an alias, which must end at a depth limit and
    // not in endless recursion.
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nat: [1, 2", "test.yaml:2: "},
        {"name: a\nwith: Nob", "test.yaml:2: unknown component 'Nob'"},
        {"with: Knob\n\nlable: x", "test.yaml:3: unknown field 'lable'"},
        {"with: Knob\nmood: Sad", "test.yaml:2: unknown value 'Sad'"},
        {"with: Knob\nclick: Explode", "test.yaml:2: unknown action 'Explode'"},
        {"use: desk\nset: {knob: {click: Add}}", "test.yaml:2: action 'Add' needs an argument"},
        {"use: desk\nset: {knob: {click: {Clear: 1}}}", "test.yaml:2: action 'Clear' takes no argument"},
        {"use: desk\nset: {drawer: {}}", "test.yaml:2: no node named 'drawer'"},
        {"use: desk\nspare: lamp", "test.yaml:2: 'lamp' lacks the component"},
        {"use: desk\ndrawers: [{handle: knob}]", "test.yaml:2: 'depth' is missing"},
        {"\nwith: Desk", "test.yaml:2: no node named 'lamp'"},
        {"at: here", "test.yaml:1: expected a number"},
        {"name: a\nname: b", "test.yaml:2: 'name' is written twice"},
        {"children:\n  - use: chair", "test.yaml:2: unknown template 'chair'"},
        {"use: loop", "loop.yaml:2: template 'loop' includes itself"},
        {"&self {children: [*self]}", "test.yaml:1: nested too deeply"},
    };
    for (const auto& [yaml, message] : cases) {
        try {
            Make(yaml);
            ADD_FAILURE() << "accepted: " << yaml;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
    // Several of the texts fail after nodes or components could already have been made, so this
    // checks that a failed Make has taken them away again.
    EXPECT_FALSE(World::Root().GetInChildren<Component>());
}

}  // namespace
}  // namespace engine
