/*
 * Turns the stage's requests for a change of HUD mode into calls on the bound animators, the unit
 * bars and the camera. Preparing a placement takes two steps: SetUIReadyWave switches the bars and
 * the camera, and SetUIReadyWaveDelay then moves the animator on, unlocks the panels and sets the
 * fight button. SetUIInWave changes all of these views to the fight in one call and ends by
 * turning the button off.
 */
#include "game/battle/hud/UIAnimationManager.h"

#include "game/app/ui/UIButton.h"
#include "game/battle/hud/DrawUIAnimationManager.h"
#include "game/battle/hud/UIAnimationBase.h"
#include "game/battle/hud/bars/StatUIManager.h"
#include "game/battle/stage/camera/CameraManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"

namespace game {

REGISTER_COMPONENT(UIAnimationManager);

void UIAnimationManager::Bind(Binder& bind) {
    bind.Field("inheritAnimation", inheritAnimation);
    bind.Field("drawUiAnimation", drawUiAnimation);
    bind.Field("ButtonNextWave", ButtonNextWave);
    bind.Field("imageFastModeIcon", imageFastModeIcon);
    bind.Action("SetUIEndWave", [this] { inheritAnimation->SetUIEndWave(); });
}

void UIAnimationManager::OnCreated() {
    // Built once and left paused; EnableFastModeIconFlash restarts this same tween and
    // DisableFastModeIconFlash pauses it again.
    tweenFastModeIcon = Tween::Fade(imageFastModeIcon, 1, 0.5f).Delay(0.25f).Yoyo().Pause();
}

void UIAnimationManager::PlayStartUIAnimation() {
    inheritAnimation->PlayStartUIAnimation();
}

void UIAnimationManager::ShowRoundResultPopup(bool win) {
    inheritAnimation->ShowRoundResultPopup(win);
}

void UIAnimationManager::PlayDrawWinAnimation() {
    drawUiAnimation->PlayDrawWinAnimation();
}

void UIAnimationManager::PlayDrawLoseAnimation() {
    drawUiAnimation->PlayDrawLoseAnimation();
}

void UIAnimationManager::SetUIReadyWave() {
    StatUIManager::instance->SetUIModeEndWave();
    CameraManager::instance->SetCameraModeReadyWave();
}

void UIAnimationManager::SetUIReadyWaveDelay() {
    inheritAnimation->SetUIReadyWave();
    for (const bool isEnemy : {false, true}) SpawnManager::GetSpawnManager(isEnemy)->UnlockPanels();
    // The button comes on here only if HeadSpawned() already holds. Otherwise it is turned off,
    // and a later EnableButtonNextWave has to turn it on.
    SetButtonNextWave(GameManager::instance->HeadSpawned());
}

void UIAnimationManager::SetUIInWave() {
    inheritAnimation->SetUIInWave();
    StatUIManager::instance->SetUIModeStartWave();
    CameraManager::instance->SetCameraModeStartWave();
    DisableButtonNextWave();
}

void UIAnimationManager::GoldChange(float current, float target) {
    inheritAnimation->GoldChangeAnimation(current, target);
}

// The animator is switched together with the button, so that a disabled button does not go on
// drawing attention.
void UIAnimationManager::SetButtonNextWave(bool enabled) {
    ButtonNextWave->object->Get<Animator>()->enabled = enabled;
    ButtonNextWave->SetEnabled(enabled);
}

void UIAnimationManager::EnableFastModeIconFlash() {
    imageFastModeIcon->object->Show();
    tweenFastModeIcon.Restart();
}

void UIAnimationManager::DisableFastModeIconFlash() {
    imageFastModeIcon->object->Hide();
    tweenFastModeIcon.Pause();
}

}  // namespace game
