/*
 * Checks before a run starts that it has an opponent for every round, and sends the player back
 * with a refund if not. Otherwise the base class drives the rounds, and the reward row follows
 * RoundCount.
 */
#include "game/battle/stage/flow/LeagueStageManager.h"

#include "engine/content/Content.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/ui/UIPopupNavigation.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/RunUnderWay.h"
#include "game/battle/stage/reward/StageRewardManager.h"
#include "game/data/Player.h"

namespace game {

void LeagueStageManager::Bind(Binder& bind) {
    StageManager::Bind(bind);
    std::string table;
    bind.Required("stageRewardList", table);
    if (!bind.IsFilling()) return;
    Read(Content::Load(table), stageRewardList);
    // A champion's RoundCount is one past the last round, so 11 rounds need 12 rows, indices 0 to
    // 11.
    if (std::ssize(stageRewardList) <= rules::leagueRounds) bind.Fail("too few rows in " + table);
}

void LeagueStageManager::OnLoadingComplete() {
    if (GameModeManager::instance->OpponentOf(rules::leagueRounds)) return StageManager::OnLoadingComplete();
    phase = StagePhase::Leaving;
    RefundEntry();
    RunUnderWay::End();
    // Comes after the refund and the cleared mark, so that one save holds both.
    Player().UploadData();
    const auto loading = LoadingManager::instance;
    loading->MoveSceneMain();
    loading->ActionOnCompleteLoading.Subscribe(loading, [] { UIPopupNavigation::Push("IAPRequestFail"); });
}

void LeagueStageManager::EndWave() {
    StageManager::EndWave();
    ShowBuffCells();
}

void LeagueStageManager::SetStageReward() {
    StageRewardManager::instance->SetReward(stageRewardList.at(RoundCount - 1));
}

}  // namespace game
