// The run's start and end, and the preparing of each placement.
#include "game/battle/stage/flow/StageManager.h"

#include "game/app/loading/LoadingManager.h"
#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/UIAnimationManager.h"
#include "game/battle/hud/bars/StatUIManager.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/flow/BalanceFactor.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/RunUnderWay.h"
#include "game/battle/stage/reward/StageRewardManager.h"
#include "game/battle/stage/spawn/EnemySpawnManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/effects/JobManager.h"
#include "game/data/Player.h"
#include "game/data/battle/BattleData.h"
#include "game/data/databases/DBCommonStatic.h"
#include "game/data/record/Callback.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {
namespace {

// In seconds. RefreshHead hands it to both sides and ShowReadyWave multiplies it by the number of
// heads, so the two must share one value.
constexpr float reloadStep = 0.1f;

bool IsBuffRun() {
    return GameModeManager::instance->gameMode == GameMode::Buff;
}

// Only plain league runs are tuned from afar.
float RemoteFactor(int round) {
    // A factor of 1 leaves the rating's own factor as it is; a round without a row gets the same.
    if (GameModeManager::instance->gameMode != GameMode::Normal) return 1;
    for (const auto& row : DBCommonStatic::instance->RemoteBalanceData) {
        if (row->Index == round) return row->BalanceFactor;
    }
    return 1;
}

}  // namespace

void StageManager::Bind(Binder& bind) {
    // The fields start from the defaults in the header, which the scene can replace.
    bind.Field("DefaultGoldStart", DefaultGoldStart);
    bind.Field("DefaultGoldAfter", DefaultGoldAfter);
    bind.Field("WaveGoldIncrement", WaveGoldIncrement);
    bind.Field("DefaultHeadBuyPrice", DefaultHeadBuyPrice);
    bind.Field("HeadBuyPriceIncrement", HeadBuyPriceIncrement);
    bind.Field("fastModeTimerInterval", fastModeTimerInterval);
    bind.Field("drawVerdictTimerInterval", drawVerdictTimerInterval);
    // The HUD's clips and buttons call these by name, so a rename here has to be made there too.
    bind.Action("EndWave", &StageManager::EndWave);
    bind.Action("StartWave", &StageManager::StartWave);
    bind.Action("CompleteGame", &StageManager::CompleteGame);
}

void StageManager::OnFirstFrame() {
    if (const auto loading = LoadingManager::instance) {
        // The call is virtual, so a derived stage can check its run before the mode is set up.
        // Without a loading manager nothing is subscribed.
        loading->ActionOnCompleteLoading.Subscribe(this, [this] { OnLoadingComplete(); });
    }
}

void StageManager::OnLoadingComplete() {
    // Marks the run before its first round can be played; a run already marked with this mode is
    // not saved again.
    RunUnderWay::Begin(GameModeManager::instance->gameMode);
    InitGameMode();
    UIAnimationManager::instance->PlayStartUIAnimation();
}

void StageManager::CompleteGame() {
    // A second tap on the button must not earn the item again.
    if (std::exchange(phase, StagePhase::Leaving) == StagePhase::Leaving) return;
    // The scene changes from here only if PayInGameReward returns false.
    if (!StageRewardManager::instance->PayInGameReward()) LoadingManager::instance->MoveSceneMain();
}

// The price grows in a straight line. With a first price of 10 and an increment of 2, a SpawnCount
// of 3 gives 16.
int StageManager::GetPlayerHeadBuyPrice() const {
    return DefaultHeadBuyPrice + HeadBuyPriceIncrement * PlayerSpawnManager::instance->SpawnCount;
}

int StageManager::RoundLabel() const {
    // With 11 rounds, round 1 shifts by 11 and gives 2048, and round 11 shifts by 1 and gives 2.
    // Winning the final moves RoundCount to 12 and gives 1; the max keeps the shift from going
    // negative after that.
    return 1 << std::max(rules::leagueRounds + 1 - RoundCount, 0);
}

// The order matters: the old enemy is cleared before the next one spawns, the health bars are
// refreshed with both sides in place, and ShowReadyWave counts the heads that are on the board by
// then.
void StageManager::EndWave() {
    PlayBGM();
    ClearGarbage();
    SetNextWave();
    UpdateTopHPBar();
    PayPrize();
    ShowReadyWave();
}

void StageManager::PlayBGM() {
    SoundManager::PlayBGM(fmt::format("BGM_Ingame_{}", RoundCount), true, true, 0.5f);
}

void StageManager::ClearGarbage() {
    phase = StagePhase::Preparing;
    JobManager::instance->ClearBuffJobs();
    StatUIManager::instance->Refresh();
    EnemySpawnManager::instance->Clear();
    ResetPanelManager();
    // The timer routines count on from these fields, so the next fight would start with the last
    // one's time without the reset.
    fastModeTimer = 0;
    drawVerdictTimer = 0;
}

void StageManager::ResetPanelManager() {
    for (const auto& board : PanelManager::All()) {
        board->EnablePanelCollider();
        board->ResetPanelAlpha();
    }
}

void StageManager::SetNextWave() {
    SpawnEnemy();
    RefreshHead();
}

// The factor goes onto the units after the whole board has spawned. A rating of 590 makes two
// steps, (90 + 44) / 45 rounded down, and so 0.76 with a remote factor of 1.
void StageManager::SpawnEnemy() {
    SpawnDataEnemy();
    const float factor = BalanceFactor(Player().MMR, RemoteFactor(RoundCount));
    Log::Info("현재 스테이지 밸런스 팩터 {}", factor);
    for (const auto& unit : EnemySpawnManager::instance->SpawnManagerObjectList) unit->SetBalanceFactor(factor);
}

// The board is another player's word, so whatever in it names no head or no free cell is left out.
void StageManager::SpawnDataEnemy() {
    const BattleData* opponent = GameModeManager::instance->OpponentOf(RoundCount);
    // With no opponent the enemy side stays empty.
    if (!opponent) return;
    const auto enemy = EnemySpawnManager::instance;
    for (const auto& placed : opponent->PD) {
        if (const Head* head = LocalDataBase::instance->FindHead(placed->I)) {
            enemy->SpawnHead(*head, placed->PX, placed->PY, placed->ML, placed->PL, placed->CL);
        }
    }
    if (!IsBuffRun()) return;
    const auto board = enemy->panelManager;
    // DrawBuffCells has given this board random cells at the start of the run; the opponent's
    // recorded ones must replace them, not join them.
    board->DictionaryBuffPanels.clear();
    for (const auto& cell : opponent->BPD) board->AddPanelBuff({cell->PX, cell->PY}, cell->BS);
    board->SetPanelBuffParticlePosition();
}

void StageManager::RefreshHead() {
    RefreshJumpHeadSetting();
    // StartBattleCry turns the colliders on again for the fight.
    DisableUnitColliders();
    EnemySpawnManager::instance->ReloadHead(reloadStep, 1);
    PlayerSpawnManager::instance->ReloadHead(reloadStep, 1);
}

void StageManager::UpdateTopHPBar() {
    PlayerSpawnManager::instance->RefreshTopHPBar();
    EnemySpawnManager::instance->RefreshTopHPBar();
}

void StageManager::PayPrize() {
    // Round 1 pays DefaultGoldStart alone. Round 4 has three rounds behind it and pays
    // DefaultGoldAfter plus three times WaveGoldIncrement.
    const int roundsPlayed = RoundCount - 1;
    GameManager::instance->ChangeInGameGold(roundsPlayed == 0 ? DefaultGoldStart
                                                              : DefaultGoldAfter + WaveGoldIncrement * roundsPlayed);
}

void StageManager::ShowReadyWave() {
    UIAnimationManager::instance->SetUIReadyWave();
    // Both sides return at the same time, so the larger one sets the wait: 8 heads against 12 wait
    // 1.2 seconds.
    const size_t heads = std::max(PlayerSpawnManager::instance->SpawnManagerObjectList.size(),
                                  EnemySpawnManager::instance->SpawnManagerObjectList.size());
    // The call has a name so that BeginFight can cancel it when the fight starts before the wait
    // is over.
    CallLater("SetUIReadyWaveDelay", reloadStep * static_cast<float>(heads), [this] {
        phase = StagePhase::Placement;
        UIAnimationManager::instance->SetUIReadyWaveDelay();
    });
}

void StageManager::DrawBuffCells() {
    if (!IsBuffRun()) return;
    for (const auto& board : PanelManager::All()) {
        board->SetRandomPanelBuff();
        board->SetPanelBuffParticlePosition();
    }
}

void StageManager::ShowBuffCells() {
    if (!IsBuffRun()) return;
    for (const auto& board : PanelManager::All()) board->EnableBuffParticle();
}

// Runs ahead of the base StartWave, so the buffs are active before the health bars are recorded.
void StageManager::ApplyBuffCells() {
    if (!IsBuffRun()) return;
    for (const auto& board : PanelManager::All()) {
        board->DisableBuffParticle();
        board->ActivatePanelBuff();
    }
}

}  // namespace game
