// The league's HUD animator. Winning the final earns a boss ticket, and Tween and Buff runs get a button that explains
// them.
#pragma once

#include "game/battle/hud/modes/LadderUiAnimation.h"

namespace game {

class SpecialModeAnim;

class NormalUiAnimation : public LadderUiAnimation {
public:
    void Bind(Binder& bind) override;

    void PlayStartUIAnimation() override { PlayIntro("IntroNormal"); }
    void ShowRoundResultPopup(bool win) override;

    void EnableButtonBuffModeExplain() { buttonBuffModeExplain->object->Show(); }
    void EnableButtonTweenModeExplain() { buttonTweenModeExplain->object->Show(); }
    void PlayBuffModeHighlight() { buttonBuffModeExplain->Play("GameModeStartAnim"); }
    void PlayTweenModeHighlight() { buttonTweenModeExplain->Play("GameModeStartAnim"); }
    // Open and close the explanation of this run's mode.
    void ClickButtonGameModeExplain();
    void ClickButtonGameModeExplainEnd();

private:
    Ref<Animator> buttonBuffModeExplain;
    Ref<Animator> buttonTweenModeExplain;
    Ref<SpecialModeAnim> gameModeExplain;
};

}  // namespace game
