/*
 * Drives the view and popup stacks, and the buttons on the views, with fed pointer and key input.
 * The fixture builds two views, Lower and Upper, from one layout; they count payments and content
 * resets, so a test can tell which taps got through. Opening a view and going back run the world
 * for half a second, while a tap waits only until the input is idle, so the next tap can still
 * meet a view that is closing.
 */
#include "WorldTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/app/ui/UIButton.h"
#include "game/app/ui/UIPopup.h"
#include "game/app/ui/UIView.h"

namespace game {
namespace {

class CountingView : public UIView {
public:
    void Bind(Binder& bind) override {
        UIView::Bind(bind);
        bind.Action("Pay", [this] { ++payments; });
    }
    void ResetContent() override { ++resets; }

    int payments = 0;
    int resets = 0;
};

class OnceButton : public UIButton {
    bool CheckCondition() override { return false; }
};

REGISTER_COMPONENT(CountingView);
REGISTER_COMPONENT(OnceButton);

class ScreenTest : public WorldTest {
protected:
    ScreenTest() {
        Make(R"(
children:
  - use: templates/app/navigation
  - with: [Canvas, CountingView]
    each: [{name: Lower}, {name: Upper}]
    doScaleOnEnable: true
    children:
      - name: ParentPanel
        children:
          - {name: pay, with: [Image, UIButton], size: 400, click: [Pay, Pop]}
          - {name: once, with: [Image, OnceButton], size: 200, at: [500, 0], click: Pay, autoRefreshButton: true}
)");
        World::Run(1);
    }

    static Ref<CountingView> Open(std::string_view name) {
        const auto view = UIViewNavigation::Push<CountingView>(name);
        World::Run(0.5f);
        return view;
    }
    static void Tap(Ref<Object> widget) {
        Input::FeedPointerDown(Canvas::ToWindow(widget->Position()));
        Input::FeedPointerUp(Canvas::ToWindow(widget->Position()));
        while (!Input::IsIdle()) World::Step();
    }
    static void Back() {
        Input::FeedKey(Key::Escape);
        World::Run(0.5f);
    }
};

TEST_F(ScreenTest, TheBackKeyClosesPopupsThenViewsThenOffersToQuit) {
    const auto view = Open("Lower");
    // Pushing the view that is already open must not stack it twice: a single Back hides it below.
    Open("Lower");
    const auto popup = UIPopupNavigation::Push("Quit");
    // With its back key off the popup swallows Escape: it stays open, and the view beneath it
    // stays active as well.
    popup->EnableBackKey = false;
    Back();
    EXPECT_TRUE(popup && view->CheckIsActive());

    popup->EnableBackKey = true;
    Back();
    EXPECT_FALSE(popup);
    EXPECT_TRUE(view->CheckIsActive());
    // No popup is left to take the key, so it closes the view; the one after that finds nothing
    // more to close and puts up Quit.
    Back();
    EXPECT_FALSE(view->object->IsShown());
    EXPECT_FALSE(UIPopupNavigation::CheckHasPopup());
    Back();
    EXPECT_TRUE(UIPopupNavigation::CheckIsActive("Quit"));
}

TEST_F(ScreenTest, ADoubleTapOnAClosingViewNeitherPaysTwiceNorClosesTwo) {
    const auto lower = Open("Lower");
    const auto upper = Open("Upper");
    Tap(upper->object->Find("pay"));
    // The first tap pays and pops Upper. This one comes while Upper is closing and must reach
    // neither its button nor Lower's, so the sum over both views stays 1.
    Tap(upper->object->Find("pay"));
    EXPECT_EQ(upper->payments + lower->payments, 1);
    EXPECT_EQ(UIViewNavigation::CurrentUIView(), lower);
}

TEST_F(ScreenTest, OpeningAViewCancelsItsPendingClose) {
    const auto view = Open("Upper");
    const int resets = view->resets;
    UIViewNavigation::Pop();
    // A fifth of the 0.5 seconds that Back waits, so the close is still under way when the view is
    // pushed again.
    World::Run(0.1f);
    Open("Upper");
    EXPECT_TRUE(view->object->IsShown());
    // The broken-off close and the reopening together reset the content once, not twice.
    EXPECT_EQ(view->resets, resets + 1);
    Tap(view->object->Find("pay"));
    EXPECT_EQ(view->payments, 1);
}

TEST_F(ScreenTest, AButtonWhoseConditionFailsDimsAndIgnoresTaps) {
    const auto view = Open("Upper");
    const auto button = view->object->Find("once");
    Tap(button);
    Tap(button);
    World::Run(0.5f);
    // The condition is false from the start, yet one of the two taps still pays.
    EXPECT_EQ(view->payments, 1);
    EXPECT_FLOAT_EQ(button->opacity, 0.7f);
    EXPECT_EQ(button->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace game
