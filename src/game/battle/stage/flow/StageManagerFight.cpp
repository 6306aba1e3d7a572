// The start of a fight and its two timers.
#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/UIAnimationManager.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/EnemySpawnManager.h"
#include "game/battle/stage/spawn/PlayerSpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"

namespace game {
namespace {

constexpr float battleCryTime = 2;
// Further than the floor reaches: a walker just sets off towards the other side.
constexpr float marchDistance = 50;

// The enemy's first. The flag says which side's list it is in.
template <class Visit>
void ForEachUnit(Visit visit) {
    for (const bool isEnemy : {true, false}) {
        // Walks a copy of the list, so a visit that adds or removes a unit does not upset the
        // loop.
        const UnitList units = SpawnManager::GetSpawnManager(isEnemy)->SpawnManagerObjectList;
        for (const auto& unit : units) visit(*unit, isEnemy);
    }
}

}  // namespace

void StageManager::StartWave() {
    // BeginFight moves the phase on to Fight, so a second tap ends here.
    if (!CanStartWave()) return;
    SoundManager::PlaySFX("Ingame_FightStart");
    PlayerSpawnManager::instance->RecordTopHPBar();
    EnemySpawnManager::instance->RecordTopHPBar();
    UpdateTopHPBar();
    UIAnimationManager::instance->SetUIInWave();
    BeginFight();
}

void StageManager::BeginFight() {
    phase = StagePhase::Fight;
    // The fight may start while the heads are still returning. The pending call would then set the
    // phase back to Placement in mid-fight and open the placing HUD.
    CancelCall("SetUIReadyWaveDelay");
    if (StartBattleCry()) {
        // During the wait the phase is already Fight, but isInPiece is still true, so the units
        // stay idle until StartBattle.
        CallLater("StartBattle", battleCryTime, [this] { StartBattle(); });
    } else {
        StartBattle();
    }
}

bool StageManager::StartBattleCry() {
    PanelTransparent();
    const auto player = SpawnManager::GetSpawnManager(false);
    const auto enemy = SpawnManager::GetSpawnManager(true);
    player->EnableCollider();
    enemy->EnableCollider();
    // Both sides are called before the results are joined; calling them inside the || would leave
    // out the enemy's whenever the player's side cries.
    const bool playerCries = player->LifeObjectStartWave();
    const bool enemyCries = enemy->LifeObjectStartWave();
    return playerCries || enemyCries;
}

void StageManager::PanelTransparent() {
    for (const auto& board : PanelManager::All()) {
        board->DisablePanelCollider();
        board->SetPanelAlphaZero();
    }
}

void StageManager::StartBattle() {
    // Has to be cleared for the units to act at all, so it comes before the first orders to move.
    GameManager::instance->isInPiece = false;
    StartRoutine("EnumFastModeTimer", EnumFastModeTimer());
    MoveNonJumpHead();
    MoveJumpHead();
    // A side that starts with nobody has no death to end the round with.
    SpawnManager::CheckRemainingHead();
}

void StageManager::RefreshJumpHeadSetting() {
    // The boards' jump panels are refreshed before JumpSetting asks for new landing places.
    for (const auto& board : PanelManager::All()) board->RefreshJumpPanel();
    JumpSetting();
}

// Looks for each jumper's landing place on the opposite side's board, the enemy's jumpers first. A
// jumper without one is marked unavailable, and MoveJumpHead passes it over.
void StageManager::JumpSetting() {
    ForEachUnit([](LifeObjectBase& unit, bool isEnemy) {
        if (!unit.IsJump || !unit.Panel) return;
        const auto landing = SpawnManager::GetSpawnManager(!isEnemy)->GetJumpPosition(unit.JumpType, *unit.Panel);
        unit.IsJumpAvailable = landing.has_value();
        if (landing) unit.SetJumpPosition(*landing);
    });
}

void StageManager::MoveNonJumpHead() {
    ForEachUnit([](LifeObjectBase& unit, bool isEnemy) {
        if (unit.IsJump || unit.MovementSpeed() <= 0) return;
        // The player's side walks towards positive x and the enemy towards negative x: from x = 4
        // a player's unit heads for 54 and an enemy's for -46.
        unit.SetNavMeshDestination(unit.Position() + Vec3(isEnemy ? -marchDistance : marchDistance, 0, 0));
    });
}

void StageManager::MoveJumpHead() {
    ForEachUnit([](LifeObjectBase& unit, bool) {
        if (unit.IsJump && unit.IsJumpAvailable) unit.Jump();
    });
}

// Runs on game time and starts the second timer only when its own interval has passed, so the two
// never count together.
Routine StageManager::EnumFastModeTimer() {
    while (fastModeTimer <= fastModeTimerInterval) {
        fastModeTimer += Time::Delta();
        co_await NextFrame();
    }
    StartFastMode();
    StartRoutine("EnumDrawVerdictTimer", EnumDrawVerdictTimer());
}

Routine StageManager::EnumDrawVerdictTimer() {
    while (drawVerdictTimer <= drawVerdictTimerInterval) {
        // Real time keeps the double speed from shortening the wait: 45 seconds of game time would
        // be over in about 22.5.
        drawVerdictTimer += Time::Delta(Timebase::Real);
        co_await NextFrame();
    }
    DrawVerdict();
}

// Compares the health shares and plays the matching clip; it does not call EndBattle itself. Equal
// shares count as a win for the player, and a Boss run can't be won this way.
void StageManager::DrawVerdict() {
    StopFastModeTimer();
    const bool isWin = GameModeManager::instance->gameMode != GameMode::Boss &&
                       PlayerSpawnManager::instance->GetHPPercent() >= EnemySpawnManager::instance->GetHPPercent();
    if (isWin) {
        UIAnimationManager::instance->PlayDrawWinAnimation();
    } else {
        UIAnimationManager::instance->PlayDrawLoseAnimation();
    }
}

void StageManager::StartFastMode() {
    Time::SetScale(2);
    UIAnimationManager::instance->EnableFastModeIconFlash();
}

void StageManager::StopFastMode() {
    Time::SetScale(1);
    UIAnimationManager::instance->DisableFastModeIconFlash();
}

// Also returns the game to normal speed, so it can be called in either stage of the timing.
void StageManager::StopFastModeTimer() {
    StopFastMode();
    StopRoutine("EnumFastModeTimer");
    StopRoutine("EnumDrawVerdictTimer");
}

int StageManager::SecondsLeft() const {
    // With 15 and 45 as intervals, timers at 15 and 20.4 leave 24.6, which shows as 25. Rounding
    // up keeps 0 for when the time is really over, and the clamp absorbs the part of a frame by
    // which the timers overrun.
    const float left = fastModeTimerInterval + drawVerdictTimerInterval - fastModeTimer - drawVerdictTimer;
    return std::clamp(ToInt(std::ceil(left)), 0, 60);
}

std::string StageManager::GetTimerString() const {
    const int seconds = SecondsLeft();
    return seconds <= 3 ? fmt::format("<color=red>{}</color>", seconds) : std::to_string(seconds);
}

// Weighs game seconds and real seconds alike: with intervals of 15 and 45, timers at 15 and 15
// give 0.5.
float StageManager::GetTimerPercentage() const {
    return (fastModeTimer + drawVerdictTimer) / (fastModeTimerInterval + drawVerdictTimerInterval);
}

}  // namespace game
