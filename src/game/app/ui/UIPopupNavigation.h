// Opens popups by name, from content/popups/NAME.yaml, and keeps the open ones in the order they were opened.
#pragma once

#include "game/Prelude.h"

namespace game {

class UIPopup;
class UIView;

class UIPopupNavigation {
public:
    static Ref<UIPopup> Push(std::string_view viewName);
    template <class Popup>
    static Ref<Popup> Push(std::string_view viewName) {
        return Push(viewName).template As<Popup>();
    }
    // The back key: closes the newest popup, if that allows it.
    static Ref<UIPopup> Pop();
    // Only takes it off the list.
    static void ClosePopup(Ref<UIPopup> popup);

    static bool CheckHasPopup();
    static bool CheckIsActive(std::string_view popupName);
    // The oldest first.
    static const std::vector<Ref<UIPopup>>& UIPopupList();
    static void Reset();
    // A view cannot be a popup, and is only closed.
    static void RegistUIView(UIView& view);
};

}  // namespace game
