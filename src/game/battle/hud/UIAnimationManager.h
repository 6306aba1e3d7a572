// The battle's HUD, as the stage sees it. It owns the fight button and the fast-mode icon, and passes the rest on to
// the mode's animator, the unit bars and the camera.
#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace game {

class DrawUIAnimationManager;
class UIAnimationBase;
class UIButton;

class UIAnimationManager : public Singleton<UIAnimationManager> {
public:
    void Bind(Binder& bind) override;

    virtual void PlayStartUIAnimation();
    virtual void ShowRoundResultPopup(bool win);
    void PlayDrawWinAnimation();
    void PlayDrawLoseAnimation();

    // A placement is being prepared, and then, with the heads back on their cells, begins.
    void SetUIReadyWave();
    void SetUIReadyWaveDelay();
    void SetUIInWave();

    void GoldChange(float current, float target);
    void EnableButtonNextWave() { SetButtonNextWave(true); }
    void DisableButtonNextWave() { SetButtonNextWave(false); }
    void EnableFastModeIconFlash();
    void DisableFastModeIconFlash();

protected:
    void OnCreated() override;

    Ref<UIAnimationBase> inheritAnimation;

private:
    void SetButtonNextWave(bool enabled);

    Ref<DrawUIAnimationManager> drawUiAnimation;
    Ref<UIButton> ButtonNextWave;
    Ref<Visual> imageFastModeIcon;
    Tween tweenFastModeIcon;
};

}  // namespace game
