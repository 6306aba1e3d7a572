// The two ways in which heads grow stronger during a run: merging and powering up.
#include "game/app/sound/SoundManager.h"
#include "game/battle/hud/bars/StatUIManager.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/deck/GameDataManager.h"
#include "game/battle/stage/pools/ParticleManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/quest/QuestManager.h"

namespace game {
namespace {

constexpr int wildcardHead = 308;

}  // namespace

bool SpawnManager::CanMerge(const LifeObjectBase& a, const LifeObjectBase& b) {
    // The address check keeps a unit from merging with itself when it is dropped where it came
    // from.
    if (&a == &b || a.IsSuperHead || b.IsSuperHead || a.MergeLevel != b.MergeLevel) return false;
    // Levels are already known to be equal here, so a wildcard of level 2 takes any ordinary head
    // of level 2, but not one of level 3.
    if (a.Index == wildcardHead || b.Index == wildcardHead) return true;
    return a.Index == b.Index && a.MergeLevel <= LifeObjectBase::MaxMergeLevel;
}

// Uses up both units: the picked one vanishes and the target is replaced on its own cell, so two
// of level 2 leave one random deck head of level 3. Neither reference may be used after a merge.
void SpawnManager::Merge(LifeObjectBase& picked, LifeObjectBase& target) {
    if (CanMerge(picked, target)) {
        // Both marks go while the units still know their cells.
        picked.Panel->DisableSpriteMergeable();
        target.Panel->DisableSpriteMergeable();
        picked.DeadObject(true);
        Remove(picked);
        const auto merged = LevelUpHead(target);
        PopIn(*merged);
        ParticleManager::instance->PlayParticle("PrefabParticleMerge", merged->Position(), 3, 1);
        StatUIManager::instance->Refresh();
        QuestManager::SendQuestEvent(QuestEventPoint::GameMergehead);
        QuestManager::SendQuestEvent(QuestEventPoint::GameSpawnhead);
    }
    SoundManager::PlaySFX("Ingame_Merge");
    EventOnMerge.Raise();
}

Ref<LifeObjectBase> SpawnManager::LevelUpHead(LifeObjectBase& unit) {
    // Level and cell are read first, because the unit no longer exists after Remove.
    const int level = unit.MergeLevel;
    const auto cell = unit.Panel;
    unit.DeadObject(true);
    Remove(unit);
    // The cell must be free by now: SpawnOn returns null for an allocated one, and Merge
    // dereferences the result.
    return SpawnRandom(*cell, level + 1);
}

void SpawnManager::HeadPowerUp(const Head& head) {
    if (!GameDataManager->CheckHasHeadData(head)) {
        return Log::Warning("{} HeadPowerUp 미니언 없는데 파워업 하려고 함", head.EntityName);
    }
    GameDataManager->HeadPowerUp(head);
    // This loop only shows the power-up, on each unit of that Index. The units' numbers are set in
    // RefreshStat, which OnCreated ties to the deck's change event.
    for (const auto& unit : SpawnManagerObjectList) {
        if (unit->Index != head.Index) continue;
        if (powerUpEffect) ParticleManager::instance->PlayParticleOld(powerUpEffect, unit->Position(), 1);
        unit->Model->TweenScale(0.9f, 0.5f);
    }
    QuestManager::SendQuestEvent(head.IsSuperHead ? QuestEventPoint::GameSuperheadpowerup
                                                  : QuestEventPoint::GameHeadpowerup);
}

// Applies the deck's present power and class levels to units that already exist. The merge level
// belongs to the unit and is left alone.
void SpawnManager::RefreshStat() {
    for (const auto& unit : SpawnManagerObjectList) {
        const Head* head = LocalDataBase::instance->FindHead(unit->Index);
        if (!head) Log::Error("RefreshStat {} 못찾음!", unit->object->name);
        // A head from outside the deck keeps the levels that it was made with.
        if (!head || !GameDataManager->CheckHasHeadData(*head)) continue;
        unit->SetStat(*head, GameDataManager->GetHeadPowerByIndex(*head), GameDataManager->GetHeadClassByIndex(*head),
                      Region, true);
    }
}

}  // namespace game
