/*
 * Checks who hears a touch: widgets on canvases, by nesting and order, or colliders in the world.
 * Two probe components append each event to the string `heard`, so that one comparison covers
 * which events came, from whom and in what order. `Heard` clears the string, performs a press and
 * release, and returns it. The last test checks how canvas units follow the size of the window.
 */
#include "engine/content/ComponentType.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiTest.h"

using namespace engine;

namespace {

// Shared by all probes and tests, so it has to be cleared before each gesture.
std::string heard;

class PressProbe : public Component, public PointerHandler {
    void OnPointerDown(const PointerEvent&) override { heard += object->name + ":down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
};
// Registration lets the YAML of the tests name the probe after `with`.
REGISTER_COMPONENT(PressProbe);

// Follows the pointer while it is held, as a dragged piece does.
class PieceProbe : public Component, public TouchHandler, public TriggerListener {
    void OnTouchDown() override {
        heard += "touch ";
        held = true;
    }
    void OnTouchUpAsButton() override { heard += "same "; }
    void OnTouchUp() override {
        heard += "release ";
        held = false;
    }
    void OnTriggerEnter(Collider&) override { heard += "enter "; }
    void Update() override {
        // The depth of 10 matches a camera at z = -10, so the piece stays in the plane z = 0,
        // where the other collider lies.
        if (held) object->SetPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition(), 10));
    }

    bool held = false;
};
REGISTER_COMPONENT(PieceProbe);

class PointerTest : public UiTest {
protected:
    static std::string Heard(Vec2 from, Vec2 to) {
        heard.clear();
        Drag(from, to);
        return heard;
    }
    static std::string Heard(Vec2 at = {}) { return Heard(at, at); }
};

TEST_F(PointerTest, APressBubblesToTheNearestHandlerWhichHearsTheReleaseAnywhere) {
    MakeCanvas("{name: a, with: PressProbe, children: [{with: Image, color: clear, size: 100}]}");
    // The image reaches 50 from the middle. Releasing at 30 is still over it and gives a click,
    // while at 300 only the release is heard. Its clear colour does not keep it from taking the
    // touch.
    EXPECT_EQ(Heard({0, 0}, {30, 0}), "a:down up click ");
    EXPECT_EQ(Heard({0, 0}, {300, 0}), "a:down up ");
    EXPECT_EQ(Heard({300, 0}, {0, 0}), "");
}

TEST_F(PointerTest, EachSwitchLetsTheTouchThroughToWhatLiesBeneath) {
    MakeCanvas(R"({name: under, with: [Image, PressProbe], size: 100},
                  {name: over, with: [Canvas, Image, PressProbe], size: 100})");
    const Ref<Image> over = Find<Image>("over");
    const std::function<void(bool)> switches[] = {
        [&](bool on) { over->object->SetActive(on); }, [&](bool on) { Find<Canvas>("over")->enabled = on; },
        [&](bool on) { over->enabled = on; }, [&](bool on) { over->SetTakesTouches(on); }};
    // Each switch is turned on again before the next is tried, so only one is off at a time.
    for (const auto& set : switches) {
        set(false);
        EXPECT_EQ(Heard(), "under:down up click ");
        set(true);
        EXPECT_EQ(Heard(), "over:down up click ");
    }
}

TEST_F(PointerTest, CanvasesLieBySortOrderAndThenByWhoWasShownLast) {
    MakeCanvas(R"({name: a, with: [Canvas, Image, PressProbe], size: 100, sortOrder: 5},
                  {name: b, with: [Canvas, Image, PressProbe], size: 100, sortOrder: 5},
                  {name: c, with: [Image, PressProbe], size: 100})");
    // Both have sort order 5, so the later one, b, lies on top, and c on the outer canvas is below
    // both.
    EXPECT_EQ(Heard(), "b:down up click ");
    canvas->Find("a")->Hide();
    canvas->Find("a")->Show();
    EXPECT_EQ(Heard(), "a:down up click ");
    // Disabling the outer canvas silences the canvases nested in it as well.
    canvas->Get<Canvas>()->enabled = false;
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AScrollViewCutsOffTouchesAndItsDragCancelsTheClick) {
    MakeCanvas(R"({with: ScrollView, size: 200, children: [
                    {name: content, with: [Image, PressProbe], anchor: top, size: [200, 900]}]})");
    // The content is 900 high and reaches this point, but the view ends at -100.
    EXPECT_EQ(Heard({0, -150}), "");
    // A move of 5 still counts as a click. One of 60 becomes a scroll, which takes the click away
    // but not the release.
    EXPECT_EQ(Heard({0, 0}, {0, 5}), "content:down up click ");
    EXPECT_EQ(Heard({0, 0}, {0, 60}), "content:down up ");
}

TEST_F(PointerTest, TheWorldGetsWhatNoGraphicTakesAndIsReleasedAfterItsTriggers) {
    Make(R"({children: [{with: Camera, at: [0, 0, -10], orthographicSize: 5.125},
                        {with: [SphereCollider, PieceProbe], radius: 0.5},
                        {with: SphereCollider, radius: 0.5, at: [4, 0, 0]}]})");
    MakeCanvas("{with: [Image, PressProbe], size: 50}, {name: cover, with: Image, size: 50}");
    // The cover takes the touch from the widget beneath it and from the world. As BlocksWidgets it
    // still stops the widget but lets the world have the touch.
    EXPECT_EQ(Heard(), "");
    Find<Image>("cover")->touch = Touch::BlocksWidgets;
    EXPECT_EQ(Heard(), "touch same release ");

    heard.clear();
    // The press and the release are both fed before anything settles. The camera shows 10.25 units
    // over 1025 canvas units, so 400 is x = 4, on the second sphere, and its trigger must be heard
    // before the release.
    Input::FeedPointerDown(Canvas::ToWindow({0, 0, 0}));
    Input::FeedPointerUp(Canvas::ToWindow({400, 0, 0}));
    Settle();
    EXPECT_EQ(heard, "touch enter same release ");
}

TEST_F(PointerTest, TheWholeReferenceFitsAnyWindow) {
    MakeCanvas("{name: corner, anchor: top-right, size: 100}");
    // The canvas scales by whichever side is tighter: 1109 wide is doubled to 2218, and 410 high
    // times 2.5 is 1025. The other side grows by the same factor, so the canvas fills the window
    // and its corner meets the window's.
    for (const auto& [window, units] : {std::pair(Vec2(1109, 1000), Vec2(2218, 2000)), {{2000, 410}, {5000, 1025}}}) {
        Screen::SetSize(window);
        World::Step();
        EXPECT_LT(glm::distance(canvas->Size(), units), 0.1f);
        EXPECT_LT(glm::distance(HitTest::WindowRect(*canvas->Find("corner")).max, window), 0.1f);
    }
}

}  // namespace
