#include "game/lobby/boss/ButtonChallenge.h"

#include "game/app/loading/LoadingManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/data/Player.h"
#include "game/data/databases/DBCommonDynamic.h"
#include "game/data/tables/SOBossStage.h"

namespace game {

REGISTER_COMPONENT(ButtonChallenge);

void ButtonChallenge::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Action("Challenge", [this] { Challenge(*injectedBossData); });
}

void ButtonChallenge::Challenge(const SOBossStage& boss) {
    // A second tap while the lobby fades.
    if (LoadingManager::instance->IsLoading()) return;
    Player().HasBossTicket = false;
    GameModeManager::instance->SOBossStage = &boss;
    DBCommonDynamic::instance->UpdateBossData(boss.BossIndex, [](BossData& record) { ++record.TryCount; });
    GameModeManager::instance->gameMode = GameMode::Boss;
    LoadingManager::instance->MoveSceneBossGameScene();
    Player().UploadData();
}

}  // namespace game
