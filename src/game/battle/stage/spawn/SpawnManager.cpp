// A side's life between and during fights.
#include "game/battle/stage/spawn/SpawnManager.h"

#include "game/battle/hud/bars/StatUIManager.h"
#include "game/battle/hud/bars/TopHPBar.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/deck/GameDataManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/units/LifeObjectBase.h"

namespace game {
namespace {

// It leaves the fight by blowing itself up, which should not read as its side losing health.
constexpr int oilTankHead = 307;

// The player's and the enemy's.
Ref<SpawnManager> sides[2];

// The seconds a unit waits for its turn. The integer division puts `group` neighbours on one
// moment: with a step of 0.3 and a group of 3, places 0 to 2 give 0, places 3 to 5 give 0.1 and
// places 6 to 8 give 0.2. A group of 0 would divide by zero.
float Stagger(size_t place, float step, int group) {
    return step / static_cast<float>(group) * static_cast<float>(static_cast<int>(place) / group);
}

}  // namespace

void SpawnManager::Bind(Binder& bind) {
    bind.Field("IsEnemy", IsEnemy);
    bind.Field("Region", Region);
    bind.Field("TeamColor", TeamColor);
    bind.Field("GameDataManager", GameDataManager);
    bind.Field("panelManager", panelManager);
    bind.Field("topHPBarList", topHPBarList);
    bind.Field("spawnEffect", spawnEffect);
    bind.Field("powerUpEffect", powerUpEffect);
}

void SpawnManager::OnCreated() {
    // The flag is the array index, 0 for the player and 1 for the enemy, so IsEnemy must have its
    // final value by now.
    sides[IsEnemy] = this;
    GameDataManager->EventOnStatDataModified.Subscribe(this, [this] { RefreshStat(); });
}

void SpawnManager::OnRemoved() {
    // The registry is static, so the first side to be removed empties it for both.
    LifeObjectList.clear();
}

Ref<SpawnManager> SpawnManager::GetSpawnManager(bool isEnemy) {
    // The error is only logged and the caller still gets the null reference.
    if (!sides[isEnemy]) Log::Error("스폰 매니저를 찾을 수 없습니다.");
    return sides[isEnemy];
}

// Does nothing during placement. The enemy's side is looked at first, so when both sides are wiped
// out together the call is EndBattle(true). Summoned units count as survivors here, unlike in
// GetHPPercent.
void SpawnManager::CheckRemainingHead() {
    if (GameManager::instance->isInPiece) return;
    const auto hasSurvivor = [](bool isEnemy) {
        return std::ranges::any_of(LifeObjectList,
                                   [&](const auto& unit) { return !unit->IsDead && unit->IsEnemy == isEnemy; });
    };
    if (!hasSurvivor(true)) {
        StageManager::instance->EndBattle(true);
    } else if (!hasSurvivor(false)) {
        StageManager::instance->EndBattle(false);
    }
}

// Dead heads count too, and without a single ordinary head on the player's side the result is 0.
int SpawnManager::GameHeadMaxMergeLevel() {
    int highest = 0;
    for (const auto& unit : LifeObjectList) {
        if (!unit->IsEnemy && !unit->IsSuperHead) highest = std::max(highest, unit->MergeLevel);
    }
    return highest;
}

UnitList SpawnManager::GetAroundHead(const Panel& target) {
    UnitList heads;
    for (const auto& cell : target.Board().GetAroundPanels(target)) heads.push_back(cell->allocatedHead);
    return heads;
}

bool SpawnManager::LifeObjectStartWave() {
    bool wantsMoment = false;
    // It walks a copy, so that a unit may change the side's list from StartWave. The |= has no
    // short circuit, so StartWave still runs on the units after the first that answers true.
    for (const UnitList units = SpawnManagerObjectList; const auto& unit : units) wantsMoment |= unit->StartWave();
    return wantsMoment;
}

void SpawnManager::EnableCollider() {
    for (const auto& unit : SpawnManagerObjectList) unit->SetCollider(true);
}

void SpawnManager::DisableCollider() {
    for (const auto& unit : SpawnManagerObjectList) unit->SetCollider(false);
}

void SpawnManager::ReloadHead(float step, int group) {
    // Remove erases from the side's list, which would break a loop over the list itself, hence the
    // copy. Units without a cell, such as those from SummonLifeObject, end here, so what remains
    // has a cell to return to.
    for (const UnitList units = SpawnManagerObjectList; const auto& unit : units) {
        if (!unit->Panel) Remove(*unit);
    }
    for (size_t place = 0; const auto& unit : SpawnManagerObjectList) {
        // DisableEveryHead may have left this call pending, and it would hide the unit again after
        // its revival.
        unit->CancelCall("MakeModelInvisible");
        unit->CallLater("Revive", Stagger(place++, step, group), [unit] {
            unit->ReturnToPanel();
            unit->Revive();
            unit->PlayEnableParticle();
        });
    }
}

void SpawnManager::DisableEveryHead(float step, int group) {
    StatUIManager::instance->DisableStatUI(false);
    for (size_t place = 0; const auto& unit : SpawnManagerObjectList) {
        if (unit->IsDead) continue;
        // Only living units use up a place, so the dead leave no gap in the rhythm. The name of
        // the call is what ReloadHead cancels it by.
        unit->CallLater("MakeModelInvisible", Stagger(place++, step, group), [unit] {
            unit->PlayDisableParticle();
            unit->MakeModelInvisible();
        });
    }
}

void SpawnManager::CheerHeads() {
    for (const auto& unit : SpawnManagerObjectList) {
        if (!unit->IsDead) unit->PlayCheer();
    }
}

void SpawnManager::Clear() {
    while (!SpawnManagerObjectList.empty()) Remove(*SpawnManagerObjectList.back());
}

// Finds the unit by its address and destroys it at once, so the caller's reference is dead
// afterwards and whatever is still needed must be copied first.
void SpawnManager::Remove(LifeObjectBase& unit) {
    std::erase(SpawnManagerObjectList, &unit);
    unit.DestroyImmediate();
}

void SpawnManager::LockPanels() {
    panelManager->LockPanels();
}

void SpawnManager::UnlockPanels() {
    panelManager->UnlockPanels();
}

std::optional<Vec3> SpawnManager::GetJumpPosition(JumpType type, const Panel& from) {
    return panelManager->ReserveJumpPosition(type, from);
}

// Sets the baseline that GetHPPercent divides by, so it has to run before the first damage of a
// fight.
void SpawnManager::RecordTopHPBar() {
    originTotalHP = 0;
    for (const auto& unit : SpawnManagerObjectList) {
        if (unit->Index != oilTankHead) originTotalHP += unit->HP;
    }
}

int SpawnManager::GetHPPercent() const {
    // Without a recorded baseline there is nothing to divide by.
    if (originTotalHP <= 0) return 0;
    float total = 0;
    for (const auto& unit : SpawnManagerObjectList) {
        if (!unit->IsDead && !unit->IsSummoned) total += unit->HP;
    }
    // Rounding up keeps a sliver visible: 1 health left of 1000 is 0.1 percent and shows as 1, not
    // 0.
    return ToInt(std::ceil(total / originTotalHP * 100));
}

void SpawnManager::RefreshTopHPBar() {
    // Between fights the recorded baseline belongs to an earlier fight or is still 0, so the bars
    // are simply full.
    const int percent = GameManager::instance->isInPiece ? 100 : GetHPPercent();
    for (const auto& bar : topHPBarList) bar->SetValue(percent);
}

// Measures against each unit's own OriginHP, not the recorded baseline, and includes summoned
// units. Units at 50 of 100 and 0 of 300 give 50 / 400, or 0.125. A side without units gives 0.
float SpawnManager::GetHealthBarValue() const {
    float left = 0;
    float full = 0;
    for (const auto& unit : SpawnManagerObjectList) {
        left += unit->HP;
        full += unit->OriginHP;
    }
    return full > 0 ? left / full : 0;
}

float SpawnManager::GetTotalAttackPower() const {
    float total = 0;
    for (const auto& unit : SpawnManagerObjectList) total += unit->IsDead ? 0 : unit->attackPower;
    return total;
}

Vec3 SpawnManager::GetHeadCameraPoint() const {
    // The search starts at x 0 and needs a greater value, so units at -3 and 0 leave the origin as
    // the result, while units at -3, 2 and 5 give the place of the last.
    Vec3 furthest{0};
    for (const auto& unit : SpawnManagerObjectList) {
        if (!unit->IsDead && unit->Position().x > furthest.x) furthest = unit->Position();
    }
    return furthest;
}

}  // namespace game
