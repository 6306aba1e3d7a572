// The HUD of a boss run, whose intro, win, loss and boss's entrance each have an animator of their own.
#pragma once

#include "game/battle/hud/UIAnimationManager.h"

namespace game {

class BossAppearAnimation;

class BossUIAnimationManager : public UIAnimationManager {
public:
    void Bind(Binder& bind) override;

    void PlayStartUIAnimation() override;
    void ShowRoundResultPopup(bool win) override;
    void PlayBossAppearAnimation();
    void SetGoldIncrease(float current, float target) { GoldChange(current, target); }

private:
    Ref<UIAnimationBase> animationIntro;
    Ref<UIAnimationBase> animationLose;
    Ref<UIAnimationBase> animationWin;
    Ref<BossAppearAnimation> animationBossAppear;
};

}  // namespace game
