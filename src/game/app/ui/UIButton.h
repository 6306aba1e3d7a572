// Every button of the game: it shrinks and dims under the finger, clicks, and calls what content bound to it. Switched
// off, by code or by its own condition, it still takes touches but ignores them.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Pointer.h"
#include "game/app/ui/UIBase.h"

namespace game {

class UIButton : public UIBase, public PointerHandler {
public:
    void Bind(Binder& bind) override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // With `autoRefreshButton`, switches the button by its condition.
    void RefreshButton();
    // Whether the button may be used now.
    virtual bool CheckCondition() { return true; }

    // Show and hide the child named "new", where there is one.
    void EnableNotice();
    void DisableNotice();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool IsInteractable() const override { return enabled; }

    // In content: `click`, `down` and `up`.
    Actions OnClick;
    Actions OnDown;
    Actions OnUp;

protected:
    void OnBound() override;
    void OnFirstFrame() override;
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

    bool autoRefreshButton = false;
    bool RefreshOnChangeGold = false;
    bool RefreshOnChangeCrystal = false;

private:
    // Replaces the look's running animation with one that dims or brightens the button.
    Tween StartLook(bool dimmed);
    Tween ScaleTo(float factor);

    bool enabled = true;
    Ref<Object> noticeBadge;
    // Shown while the button is off: a shade over its face.
    Ref<Object> whileDisabled;
    SoundName clickSoundName;

    float TweenTime = 0.1f;
    float ScaleOnPointerDown = 0.95f;
    float ScaleOnPointerUp = 1.05f;
    Color ColorOnPointerDown{0.7f, 0.7f, 0.7f, 0.7f};
    bool ChangeScaleOnPointerChange = true;
    bool ChangeColorOnPointerChange = true;

    Vec3 restScale{1};
    float restOpacity = 1;
    Tween look;
};

}  // namespace game
