/*
 * Adds to the league run what its special kinds need: an explanation of Tween and Buff runs as the
 * mode is set up, and buff cells that take effect as the fight starts. It also moves the tutorials
 * on when the reward is set, and refunds a wing for a run that cannot be played.
 */
#include "game/battle/stage/flow/NormalStageManager.h"

#include "engine/device/Settings.h"
#include "game/battle/hud/modes/NormalUiAnimation.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"

namespace game {

REGISTER_COMPONENT(NormalStageManager);

namespace {

// Counts 0 to 5 open the explanation; from the seventh run on the count stays at 6 and the button
// is highlighted.
constexpr int explainedRuns = 6;
// The intro is over by then.
constexpr float explanationDelay = 9;

// The first few runs of a kind open its explanation; later ones only point at the button.
void Explain(Ref<NormalUiAnimation> hud, std::string_view countKey, void (NormalUiAnimation::*highlight)()) {
    // Each kind has its own key in the device's settings, so Tween and Buff runs are counted
    // apart.
    const int count = Settings::GetInt(countKey);
    const bool opens = count < explainedRuns;
    if (opens) Settings::SetInt(countKey, count + 1);
    const auto step = opens ? &NormalUiAnimation::ClickButtonGameModeExplain : highlight;
    hud->CallLater(explanationDelay, [hud, step] { (*hud.*step)(); });
}

}  // namespace

void NormalStageManager::InitGameMode() {
    LeagueStageManager::InitGameMode();
    const auto hud = UIAnimationBase::instance.As<NormalUiAnimation>();
    const GameMode mode = GameModeManager::instance->gameMode;
    if (mode == GameMode::Buff) {
        hud->EnableButtonBuffModeExplain();
        Explain(hud, "TutorialBuffCount", &NormalUiAnimation::PlayBuffModeHighlight);
    } else if (mode == GameMode::Tween) {
        hud->EnableButtonTweenModeExplain();
        Explain(hud, "TutorialTweenCount", &NormalUiAnimation::PlayTweenModeHighlight);
    }
}

void NormalStageManager::StartWave() {
    // The base class checks this too, but only after the buff cells would have been applied a
    // second time by a repeated tap.
    if (!CanStartWave()) return;
    ApplyBuffCells();
    StageManager::StartWave();
}

void NormalStageManager::SetStageReward() {
    LeagueStageManager::SetStageReward();
    auto& tutorials = Player().TutorialData;
    // RoundCount passes leagueRounds only when the final is won. A champion who has already
    // completed Tutorial4_1 falls through to the check of Tutorial3_1.
    if (tutorials.Tutorial4_1 != TutorialStatus::Complete && RoundCount > rules::leagueRounds) {
        tutorials.Tutorial4_1 = TutorialStatus::Progress;
    } else if (tutorials.Tutorial3_1 != TutorialStatus::Complete) {
        tutorials.Tutorial3_1 = TutorialStatus::Progress;
    }
}

void NormalStageManager::RefundEntry() {
    UserDataManager::instance->IncreaseWing(1, false, true);
}

}  // namespace game
