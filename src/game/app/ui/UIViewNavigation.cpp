/*
 * Keeps the scene's registered views, the stack of open ones and the current view in static state.
 * Push finds a view by name among the registered, while PopTo and CheckHasViewInStack search only
 * the stack. Views must therefore register before they can be pushed, and a Reset after that would
 * lose them.
 */
#include "game/app/ui/UIViewNavigation.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/app/ui/UIView.h"

namespace game {
namespace {

std::vector<Ref<UIView>> registered;
std::vector<Ref<UIView>> stack;
Ref<UIView> current;

const PhaseHook forget(Phase::WorldEnd, [] {
    UIViewNavigation::Reset();
    // Cleared here and not in Reset, so that the hook lasts from scene to scene until the world
    // ends.
    UIViewNavigation::onLastViewClosed = nullptr;
});

Ref<UIView> FindNamed(const std::vector<Ref<UIView>>& views, std::string_view viewName) {
    for (const Ref<UIView>& view : views) {
        // Skips entries whose view is gone; if two share a name, the earlier one wins.
        if (view && view->ViewName == viewName) return view;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIViewNavigation);

Ref<UIView> UIViewNavigation::Push(std::string_view viewName) {
    const Ref<UIView> view = FindNamed(registered, viewName);
    if (!view) {
        Log::Fault("심각한 버그 : 존재하지 않는 UIView입니다. : {}", viewName);
    } else if (view != current) {
        stack.push_back(view);
        // A view reopened while it still closes must first get its ResetContent; EnableCanvas
        // alone would cancel the closing and leave the old content.
        view->FinishClosing();
        view->EnableCanvas();
        if (const auto canvas = view->object->Get<Canvas>()) canvas->BringToFront();
        current = view;
    }
    return view;
}

Ref<UIView> UIViewNavigation::Pop() {
    if (stack.empty()) {
        UIPopupNavigation::Push("Quit");
        Log::Info("스택에 View가 존재하지 않습니다.");
        return nullptr;
    }
    const Ref<UIView> view = stack.back();
    stack.pop_back();
    view->DisableCanvas();
    current = stack.empty() ? nullptr : stack.back();
    // Runs after stack and current are updated, so the hook finds no view open. A Pop on an
    // already empty stack has returned above and does not call it.
    if (stack.empty() && onLastViewClosed) onLastViewClosed();
    return view;
}

Ref<UIView> UIViewNavigation::PopTo(std::string_view viewName) {
    // An unknown name leaves the stack as it is. A found view is on the stack, so the loop below
    // stops before it runs empty: with A, B, C, going to B drops C.
    const Ref<UIView> view = FindNamed(stack, viewName);
    if (!view) Log::Fault("심각한 버그 : 뷰가 존재하지 않습니다. {}", viewName);
    while (view && stack.back() != view) stack.pop_back();
    return view;
}

bool UIViewNavigation::CheckHasViewInStack(std::string_view viewName) {
    return static_cast<bool>(FindNamed(stack, viewName));
}

Ref<UIView> UIViewNavigation::CurrentUIView() {
    return current;
}

const std::vector<Ref<UIView>>& UIViewNavigation::UIViewStack() {
    return stack;
}

void UIViewNavigation::RegistUIView(Ref<UIView> view) {
    registered.push_back(view);
}

void UIViewNavigation::UnRegistUIView(Ref<UIView> view) {
    std::erase(registered, view);
    // A view may be removed while it is open, so it leaves the stack too.
    std::erase(stack, view);
}

void UIViewNavigation::Reset() {
    registered.clear();
    stack.clear();
    current = nullptr;
}

void UIViewNavigation::Update() {
    if (!Input::WentDown(Key::Escape) && !Input::WentDown(Key::Backspace)) return;
    // What it would close or open lies under the loading screen, out of the player's sight.
    if (LoadingManager::instance && LoadingManager::instance->IsLoading()) return;
    // A popup takes the key even if it refuses to close, so the view beneath stays open.
    if (UIPopupNavigation::CheckHasPopup()) {
        UIPopupNavigation::Pop();
    } else {
        Pop();
    }
}

}  // namespace game
