/*
 * Runs what the reward screens share: Play shows the screen, flashes it, starts the subclass's
 * entrance and, after idleDelay, its idling, while a tap hides it and moves the popup on.
 * UpdateContent has to supply the popup first. Disabled joins the two paths, so that a screen
 * passed early never starts to idle.
 */
#include "game/economy/opening/steps/RewardItemAnimation.h"

#include "game/app/sound/SoundManager.h"
#include "game/economy/opening/RewardEffects.h"
#include "game/economy/opening/UiViewRewardOpen.h"

namespace game {

void RewardItemAnimation::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("img_fullLight", img_fullLight);
    bind.Field("img_bgColorGlow", img_bgColorGlow);
    bind.Field("img_bg_blurStar", img_bg_blurStar);
    bind.Field("entranceSound", entranceSound);
    bind.Field("flashSeconds", flashSeconds);
    bind.Field("idleDelay", idleDelay);
    bind.Field("idleSeconds", idleSeconds);
}

void RewardItemAnimation::UpdateContent(UiViewRewardOpen* popup) {
    RewardPopup = popup;
}

void RewardItemAnimation::Play() {
    object->Show();
    SoundManager::PlaySFX(entranceSound);
    Flash(img_fullLight, flashSeconds);
    RewardStartAnimation();
    CallLater(idleDelay, [this] {
        if (!Disabled) RewardEndAnimation();
    });
}

void RewardItemAnimation::OnPointerClick(const PointerEvent&) {
    // Without a popup the tap leaves Disabled alone. The exchange lets one tap through, or a quick
    // second one would move the popup on twice.
    if (!RewardPopup || std::exchange(Disabled, true)) return;
    object->Hide();
    RewardPopup->MoveNextStep();
}

void RewardItemAnimation::Kindle(Color from, float seconds) {
    img_bgColorGlow->color = from;
    Tween::Color(img_bgColorGlow, color_glow_normal, seconds);
}

Tween RewardItemAnimation::IdleLoop() {
    return Tween::Sequence(this)
        .Join(Tween::Fade(img_bgColorGlow, 0.6f, idleSeconds))
        .Join(Tween::Scale(img_bg_blurStar, 0.85f, idleSeconds))
        .Join(Tween::Fade(img_bg_blurStar, 0.8f, idleSeconds))
        .Yoyo();
}

}  // namespace game
