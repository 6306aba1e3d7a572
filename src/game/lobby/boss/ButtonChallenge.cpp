/*
 * Leads from the button into a boss battle: Enter takes the ticket and sets the scene change
 * going, and Challenge adds the bookkeeping on top. Init must have stored a boss before the action
 * fires, because the pointer is dereferenced.
 */
#include "game/lobby/boss/ButtonChallenge.h"

#include "game/app/loading/LoadingManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/RunUnderWay.h"
#include "game/data/Player.h"
#include "game/data/databases/DBCommonDynamic.h"
#include "game/data/tables/SOBossStage.h"

namespace game {

REGISTER_COMPONENT(ButtonChallenge);

void ButtonChallenge::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Action("Challenge", [this] { Challenge(*injectedBossData); });
}

bool ButtonChallenge::Enter(const SOBossStage& boss) {
    // A second tap while the lobby fades.
    if (LoadingManager::instance->IsLoading()) return false;
    Player().HasBossTicket = false;
    // Stage and mode are set before the move is requested, so the boss scene finds them in place.
    GameModeManager::instance->SOBossStage = &boss;
    GameModeManager::instance->gameMode = GameMode::Boss;
    LoadingManager::instance->MoveSceneBossGameScene();
    return true;
}

void ButtonChallenge::Challenge(const SOBossStage& boss) {
    // A refused second tap stops here, so TryCount rises once for each run entered.
    if (!Enter(boss)) return;
    DBCommonDynamic::instance->UpdateBossData(boss.BossIndex, [](BossData& record) { ++record.TryCount; });
    RunUnderWay::Start(GameMode::Boss);
}

}  // namespace game
