/*
 * Keeps the open popups in one static list, newest last. A popup can be destroyed without passing
 * through ClosePopup, so the checks read the list through UIPopupList, which first drops the
 * entries that have become empty.
 */
#include "game/app/ui/UIPopupNavigation.h"

#include "game/app/ResourceManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/app/ui/UIView.h"

namespace game {
namespace {

std::vector<Ref<UIPopup>> popups;

}  // namespace

Ref<UIPopup> UIPopupNavigation::Push(std::string_view viewName) {
    const Template prefab = ResourceManager::GetPopupPrefab(viewName);
    const Ref<UIPopup> popup = prefab ? prefab.Instantiate<UIPopup>() : nullptr;
    if (!popup) {
        Log::Fault("심각한 버그 : 존재하지 않는 UIView입니다. : {}", viewName);
        return nullptr;
    }
    popups.push_back(popup);
    popup->EnableCanvas();
    return popup;
}

Ref<UIPopup> UIPopupNavigation::Pop() {
    // This check also purges dead entries, so the back() below is a living popup.
    if (!CheckHasPopup()) {
        Log::Error("스택에 View가 존재하지 않습니다.");
        return nullptr;
    }
    const Ref<UIPopup> newest = popups.back();
    // A popup that refuses the back key stays open but is still returned, so the result does not
    // tell whether it closed.
    if (newest->EnableBackKey) {
        newest->DisableCanvas();
        ClosePopup(newest);
    }
    return newest;
}

void UIPopupNavigation::ClosePopup(Ref<UIPopup> popup) {
    std::erase(popups, popup);
}

bool UIPopupNavigation::CheckHasPopup() {
    return !UIPopupList().empty();
}

bool UIPopupNavigation::CheckIsActive(std::string_view popupName) {
    return std::ranges::any_of(UIPopupList(), [&](const Ref<UIPopup>& popup) { return popup->ViewName == popupName; });
}

const std::vector<Ref<UIPopup>>& UIPopupNavigation::UIPopupList() {
    // Callers get the live list: opening or closing a popup while looping over it invalidates
    // their iterators.
    std::erase_if(popups, [](const Ref<UIPopup>& popup) { return !popup; });
    return popups;
}

void UIPopupNavigation::Reset() {
    Log::Info("Reset");
    popups.clear();
}

void UIPopupNavigation::RegistUIView(UIView& view) {
    view.DisableCanvas();
}

}  // namespace game
