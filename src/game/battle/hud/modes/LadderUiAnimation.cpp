/*
 * Plays the clips and sounds that the ladder modes share. A result starts with BeginResult, after
 * which the derived class picks one of the Play methods. Everything hangs on StageManager's
 * RoundCount, which is read afresh at each step.
 */
#include "game/battle/hud/modes/LadderUiAnimation.h"

#include "game/app/sound/SoundManager.h"
#include "game/battle/stage/flow/StageManager.h"

namespace game {

void LadderUiAnimation::Bind(Binder& bind) {
    UIAnimationBase::Bind(bind);
    bind.Field("starImageList", starImageList);
    bind.Action("Draw", [this] { inheritAnimator->Play("Draw"); });
}

void LadderUiAnimation::PlayIntro(const std::string& state) {
    inheritAnimator->Play(state);
    SoundManager::PlayBGM("BGM_MatchList_First", false, false, 0.75f);
    SoundManager::PlaySFX("League_MatchList_Intro", 0.25f);
}

void LadderUiAnimation::BeginResult() {
    inheritAnimator->SetInt("Round", StageManager::instance->RoundCount);
    UpdateStarImage();
    SetUIEndWave();
}

void LadderUiAnimation::UpdateStarImage() {
    for (int round = 1; const auto& star : starImageList) {
        // A star lights when its number is below the round count: at a count of 3 the first two
        // turn white, and the third keeps its colour.
        if (round++ < StageManager::instance->RoundCount) star->color = Color::White();
    }
}

void LadderUiAnimation::PlayWin() {
    SoundManager::PlaySFX("Ingame_Result_Win", 0.5f);
    inheritAnimator->Play("WinBase");
}

void LadderUiAnimation::PlayFinalWin(const std::string& state) {
    SoundManager::PlayBGM("BGM_Ingame_FinalResult", false, false, 0.25f);
    SoundManager::PlaySFX("Ingame_Result_FinalWin", 0.25f);
    inheritAnimator->Play(state);
}

void LadderUiAnimation::PlayLoss(const std::string& firstRoundState, std::string_view sound) {
    // Only a loss at a count of 1 uses the caller's state.
    inheritAnimator->Play(StageManager::instance->RoundCount > 1 ? "LoseBase" : firstRoundState);
    SoundManager::PlaySFX(sound);
}

// Reaching leagueRounds is not enough; the count must have gone past it.
bool LadderUiAnimation::HasWonFinal() {
    return StageManager::instance->RoundCount > rules::leagueRounds;
}

}  // namespace game
