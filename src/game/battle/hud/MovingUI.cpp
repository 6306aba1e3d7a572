/*
 * Bind reads the settings, Init turns the relative shift into a fixed place, and Enter tweens the
 * element there. Init must run first, or Enter would aim at zero.
 */
#include "game/battle/hud/MovingUI.h"

#include "engine/animation/Tween.h"
#include "engine/device/Screen.h"

namespace game {

void MovingUI::Bind(Binder& bind) {
    bind.Required("element", element);
    bind.Field("MoveRectVector3", MoveRectVector3);
    bind.Field("ShowScale", ShowScale);
    bind.Field("HideScale", HideScale);
    bind.Field("Delay", Delay);
    bind.Field("TweenTime", TweenTime);
    bind.Field("DisableObejct", DisableObejct);
    bind.Field("ChangeColor", ChangeColor);
    bind.Field("Color", Color);
    // ChangeColor has to be read before this, as it decides whether an image is needed.
    if (ChangeColor) bind.Required("Image", Image);
}

void MovingUI::Init() {
    // A shift of 0.5 on a screen 1000 wide adds 500.
    MovePosition = element->AnchoredPosition() + MoveRectVector3 * Vec2(Screen::Size());
    element->SetAnchoredPosition(MovePosition);
    element->SetLocalScale(HideScale);
}

void MovingUI::Enter() const {
    Tween::AnchoredMove(element, MovePosition, TweenTime).Delay(Delay);
    Tween::Scale(element, ShowScale, TweenTime).Delay(Delay);
    if (ChangeColor) Tween::Color(Image, Color, TweenTime).Delay(Delay);
    // This waits for neither delay nor tween, so a disabled element vanishes at once.
    element->SetActive(!DisableObejct);
}

}  // namespace game
