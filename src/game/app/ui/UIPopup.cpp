/*
 * Pop takes the popup off the navigator's list at once, while its closing animation has yet to
 * play.
 */
#include "game/app/ui/UIPopup.h"

namespace game {

REGISTER_COMPONENT(UIPopup);

void UIPopup::Bind(Binder& bind) {
    UIScreen::Bind(bind);
    bind.Field("EnableBackKey", EnableBackKey);
    bind.Action("Pop", &UIPopup::Pop);
}

void UIPopup::Pop() {
    UIPopupNavigation::ClosePopup(this);
    DisableCanvas();
}

}  // namespace game
