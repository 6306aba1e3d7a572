/*
 * Turns pointer events into bound actions, a click sound and a scale and opacity animation.
 * OnBound records the resting scale and opacity that the animations are measured from, and
 * OnFirstFrame subscribes to the currency events that content asked for. Each change of look goes
 * through StartLook, so one sequence at a time drives the button.
 */
#include "game/app/ui/UIButton.h"

#include "game/app/sound/SoundManager.h"
#include "game/data/UserDataManager.h"

namespace game {

REGISTER_COMPONENT(UIButton);

void UIButton::Bind(Binder& bind) {
    UIBase::Bind(bind);
    bind.Field("click", OnClick);
    bind.Field("down", OnDown);
    bind.Field("up", OnUp);
    bind.Field("clickSoundName", clickSoundName);
    bind.Field("autoRefreshButton", autoRefreshButton);
    bind.Field("RefreshOnChangeGold", RefreshOnChangeGold);
    bind.Field("RefreshOnChangeCrystal", RefreshOnChangeCrystal);
    bind.Field("TweenTime", TweenTime);
    bind.Field("ScaleOnPointerDown", ScaleOnPointerDown);
    bind.Field("ScaleOnPointerUp", ScaleOnPointerUp);
    bind.Field("ColorOnPointerDown", ColorOnPointerDown);
    bind.Field("ChangeScaleOnPointerChange", ChangeScaleOnPointerChange);
    bind.Field("ChangeColorOnPointerChange", ChangeColorOnPointerChange);
}

void UIButton::OnBound() {
    UIBase::OnBound();
    noticeBadge = object->FindChild("new");
    whileDisabled = object->FindChild("whileDisabled");
    // Taken once, before any press, so that a press which interrupts another animation cannot make
    // the button drift from its true size.
    restScale = object->LocalScale();
    restOpacity = object->opacity;
}

void UIButton::OnFirstFrame() {
    // Has an effect only with autoRefreshButton set, as RefreshButton checks that first.
    const auto refresh = [this] { RefreshButton(); };
    if (RefreshOnChangeCrystal) UserDataManager::instance->EventOnCrystalChange.Subscribe(this, refresh);
    if (RefreshOnChangeGold) UserDataManager::instance->EventOnCoinChange.Subscribe(this, refresh);
}

void UIButton::SetEnabled(bool value) {
    if (value == enabled) return;
    // The hooks run before the field changes, so Enabled() still gives the old state inside them.
    value ? OnEnabled() : OnDisabled();
    enabled = value;
    if (whileDisabled) whileDisabled->SetActive(!enabled);
    // Also undoes a press: a button switched off while held ignores the release that would have
    // restored its scale.
    StartLook(!enabled).Join(ScaleTo(1));
}

void UIButton::RefreshButton() {
    if (autoRefreshButton) SetEnabled(CheckCondition());
}

void UIButton::EnableNotice() {
    if (noticeBadge) noticeBadge->Show();
}

void UIButton::DisableNotice() {
    if (noticeBadge) noticeBadge->Hide();
}

// An action may switch the button off, and that look then stays.
void UIButton::OnPointerDown(const PointerEvent&) {
    if (enabled) OnDown.Invoke();
    if (!enabled) return;
    StartLook(true);
    if (ChangeScaleOnPointerChange) look.Join(ScaleTo(ScaleOnPointerDown));
}

void UIButton::OnPointerUp(const PointerEvent&) {
    if (enabled) OnUp.Invoke();
    if (!enabled) return;
    StartLook(false);
    if (ChangeScaleOnPointerChange) look.Join(ScaleTo(ScaleOnPointerUp)).Append(ScaleTo(1));
}

void UIButton::OnPointerClick(const PointerEvent&) {
    if (!enabled) return;
    SoundManager::PlaySFX(clickSoundName);
    OnClick.Invoke();
    // The click's actions may have removed this button, for example by closing its popup.
    if (!IsGone()) RefreshButton();
}

Tween UIButton::StartLook(bool dimmed) {
    look.Kill();
    look = Tween::Sequence(this);
    // Worked out from the resting opacity, not the present one, so repeated dimming does not add
    // up: at rest 0.5 and alpha 0.7 it is 0.35.
    const float opacity = dimmed ? restOpacity * ColorOnPointerDown.a : restOpacity;
    if (ChangeColorOnPointerChange) look.Join(Tween::Opacity(this, opacity, TweenTime));
    return look;
}

Tween UIButton::ScaleTo(float factor) {
    return Tween::Scale(this, restScale * factor, TweenTime);
}

}  // namespace game
