/*
 * Hands each stage of a boss run's show to the animator that plays it. The result picks between
 * two animators, and the entrance has one of its own.
 */
#include "game/battle/hud/boss/BossUIAnimationManager.h"

#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/boss/BossAppearAnimation.h"

namespace game {

REGISTER_COMPONENT(BossUIAnimationManager);

void BossUIAnimationManager::Bind(Binder& bind) {
    UIAnimationManager::Bind(bind);
    bind.Field("animationIntro", animationIntro);
    bind.Field("animationLose", animationLose);
    bind.Field("animationWin", animationWin);
    bind.Field("animationBossAppear", animationBossAppear);
}

void BossUIAnimationManager::PlayStartUIAnimation() {
    // Both sounds wait the same 1.5, so the music and the effect come in together over the intro.
    constexpr float soundDelay = 1.5f;
    animationIntro->object->Show();
    animationIntro->PlayStartUIAnimation();
    SoundManager::PlayBGM("BGM_Intro_Boss", false, false, soundDelay);
    SoundManager::PlaySFX("Boss_Intro", soundDelay);
}

void BossUIAnimationManager::ShowRoundResultPopup(bool win) {
    // The flag is passed on as well, because BossWinAnimation checks it again.
    const auto animation = win ? animationWin : animationLose;
    animation->EnableAnimation();
    animation->ShowRoundResultPopup(win);
}

void BossUIAnimationManager::PlayBossAppearAnimation() {
    animationBossAppear->PlayBossAppearAnimation();
}

}  // namespace game
