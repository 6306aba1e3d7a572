/*
 * Enters each view that is not a root into the navigator at creation and takes it out on removal.
 * Push and Pop let content's buttons reach the navigator.
 */
#include "game/app/ui/UIView.h"

namespace game {

REGISTER_COMPONENT(UIView);

void UIView::Bind(Binder& bind) {
    UIScreen::Bind(bind);
    bind.Field("rootUIView", rootUIView);
    bind.Action("Push", &UIView::Push);
    bind.Action("Pop", &UIView::Pop);
}

void UIView::OnCreated() {
    if (rootUIView) return;
    UIViewNavigation::RegistUIView(this);
    // Starts a closing that ends in ResetContent, while the Hide after it keeps the animation out
    // of sight.
    DisableCanvas();
    object->Hide();
}

void UIView::OnRemoved() {
    UIViewNavigation::UnRegistUIView(this);
}

bool UIView::CheckIsActive() const {
    return UIViewNavigation::CheckHasViewInStack(ViewName);
}

void UIView::Push(std::string page) {
    UIViewNavigation::Push(page);
}

void UIView::Pop() {
    UIViewNavigation::Pop();
}

}  // namespace game
