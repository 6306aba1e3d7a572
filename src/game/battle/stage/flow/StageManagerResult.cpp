// The end of a round.
#include "game/app/analytics/EventManager.h"
#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/UIAnimationManager.h"
#include "game/battle/hud/UiViewRoundInfo.h"
#include "game/battle/stage/deck/PlayerGameDataManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/RunUnderWay.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/pools/ObjectPoolManager.h"
#include "game/battle/stage/pools/ParticleManager.h"
#include "game/battle/stage/reward/StageRewardManager.h"
#include "game/battle/stage/spawn/EnemySpawnManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/projectiles/BulletPoolManager.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/battle/BattleData.h"
#include "game/economy/quest/QuestManager.h"

namespace game {

// Ends a round: it stops the fight, reports the result, shows the reward and, when the run is
// over, stores that reward. EndBattle drives the rest, and BeginResult refuses a second call while
// phase is Result or Leaving. The analytics event goes out before IncreaseRoundCount, so it
// carries the round just fought, while the reward, the popup and the quest events follow with the
// raised count. Winning round 3 reports 3 and then sets RoundCount to 4; a loss leaves it at 3.
void StageManager::EndBattle(bool isWin) {
    if (!BeginResult()) return;
    PlayerGameDataManager::instance->UpdateTask(isWin);
    DisableUnitColliders();
    if (const auto sound = SoundManager::instance) sound->SwitchBGMAudioSource();
    const BattleData* opponent = GameModeManager::instance->OpponentOf(RoundCount);
    SendResultEvent(isWin, -1, opponent && !opponent->UserDataMin.ID.empty());
    UiViewRoundInfo::instance->UpdateEnemy();
    if (isWin) IncreaseRoundCount();
    ShowResult(isWin);
    SendRoundQuestEvents(isWin);
}

bool StageManager::BeginResult() {
    if (phase == StagePhase::Result || phase == StagePhase::Leaving) {
        // A surrender that came too late must not mark the rounds after it.
        IsSurrender = false;
        return false;
    }
    // The phase is taken before anything else happens, which is what turns away a second end of
    // the same round. The delayed calls are then dropped by name, so none of them fires into the
    // result.
    phase = StagePhase::Result;
    CancelCall("StartBattle");
    CancelCall("SetUIReadyWaveDelay");
    PlayerSpawnManager::instance->LockPanels();
    return true;
}

void StageManager::DisableUnitColliders() {
    PlayerSpawnManager::instance->DisableCollider();
    EnemySpawnManager::instance->DisableCollider();
}

// The values carry no names, so their order must hold: nine fixed ones, then a head and its level
// for each deck entry, then the region again. A deck of five gives 9 + 10 + 1 = 20 values. The
// fifth is "2" for a surrender whatever isWin says, and otherwise "1" or "0".
void StageManager::SendResultEvent(bool isWin, int bossIndex, bool againstPlayer) const {
    const std::string region(EnumName(Player().Region));
    std::vector<std::string> values{UserDataManager::AuthUID,
                                    std::string(EnumName(GameModeManager::instance->gameMode)),
                                    std::to_string(bossIndex),
                                    std::to_string(RoundCount),
                                    IsSurrender ? "2" : std::to_string(isWin),
                                    againstPlayer ? "True" : "False",
                                    std::to_string(Player().MMR),
                                    std::to_string(Player().Level),
                                    region};
    for (const int head : PlayerGameDataManager::instance->ExportBoard().DD.GetDeck()) {
        values.push_back(std::to_string(head));
        values.push_back(std::to_string(PlayerGameDataManager::CardLevel(head)));
    }
    values.push_back(region);
    EventManager::instance->SendAnalyticsEvent("bat_result", values);
}

void StageManager::IncreaseRoundCount() {
    ++RoundCount;
    Log::Info("현재 라운드 {}", RoundCount);
}

void StageManager::ShowResult(bool isWin) {
    CallLater("DisablePoolObject", 0.5f, [this] { DisablePoolObject(); });
    SetStageReward();
    GameManager::instance->isInPiece = true;
    StopFastModeTimer();
    // Walks a copy of the list, so a unit that leaves the shared list during its EndBattle does
    // not upset the loop.
    for (const UnitList units = SpawnManager::LifeObjectList; const auto& unit : units) {
        if (!unit || unit->IsDead) continue;
        unit->EndBattle();
        // IsEnemy differs from isWin on the winning side: after a win the player's units cheer,
        // after a loss the enemies. IsDead is read again because EndBattle has run since the first
        // test.
        if (!unit->IsDead && unit->IsEnemy != isWin) unit->PlayCheer();
    }
    UIAnimationManager::instance->ShowRoundResultPopup(isWin);
    if (!IsRunOver(isWin)) return;
    // Its outcome is saved now, so a game closed on the result screen pays it at the next start.
    RunUnderWay::End();
    // Moves the reward out of inGameReward, so PayInGameReward later finds nothing left to keep
    // and goes straight to the owed item.
    StageRewardManager::instance->KeepReward();
}

void StageManager::SendRoundQuestEvents(bool isWin) {
    QuestManager::SendQuestEvent(QuestEventPoint::GameRoundEnd);
    if (isWin) QuestManager::SendQuestEvent(QuestEventPoint::GameRoundWin);
}

void StageManager::DisablePoolObject() {
    // Destroys the untimed copies that belong to no pool; the two pools below take back their own.
    ParticleManager::instance->ClearParticles();
    ObjectPoolManager::instance->DisablePoolObject();
    BulletPoolManager::instance->DisablePoolObject();
}

}  // namespace game
