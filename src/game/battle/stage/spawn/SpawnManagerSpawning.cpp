// Making units and putting them on the board.
#include "game/battle/hud/bars/StatUIManager.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/stage/camera/CameraManager.h"
#include "game/battle/stage/deck/GameDataManager.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/pools/ParticleManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/tables/Head.h"
#include "game/economy/quest/QuestManager.h"

namespace game {

// The common root of all spawning here. It makes the unit and its model, registers and initialises
// them, and leaves both at ParkingPosition; the caller must then give the unit a cell or a
// position.
Ref<LifeObjectBase> SpawnManager::InstantiateLifeObject(const Head& head, int ml, int pl, int cl) {
    const auto unit = head.PrefabLifeObject.Instantiate<LifeObjectBase>(object);
    const auto model = head.PrefabModel.Instantiate<LifeObjectModel>(object);
    if (IsEnemy) model->ReverseWeaponSide();
    unit->IsEnemy = IsEnemy;
    unit->object->SetPosition(ParkingPosition);
    model->object->SetPosition(ParkingPosition);
    // Both lists grow here, so a loop over either one must not spawn units unless it walks a copy.
    LifeObjectList.push_back(unit);
    SpawnManagerObjectList.push_back(unit);
    CameraManager::instance->InsertVCamTargetGroup(*unit);

    unit->Index = head.Index;
    unit->EntityName = head.EntityName;
    unit->IsSuperHead = head.IsSuperHead;
    model->InitModel(unit);
    unit->InitHead(this, model);
    unit->MergeLevel = ml;
    unit->StartCorutines();
    unit->SetStat(head, pl, cl, Region, false);
    unit->TeamColor = TeamColor;
    model->SetColor(TeamColor);
    // The bars are optional: without a StatUIManager the unit is made all the same.
    if (const auto bars = StatUIManager::instance) bars->BuildStatUI(unit);
    // Units made during placement start without a collider, and EnableCollider switches it on
    // later. Those made in a fight have theirs at once.
    unit->SetCollider(!GameManager::instance->isInPiece);
    return unit;
}

Ref<LifeObjectBase> SpawnManager::SpawnOn(Ref<Panel> cell, const Head& head, int ml, int pl, int cl) {
    // Checked before anything is instantiated, so a refused spawn leaves no parked unit behind in
    // the lists.
    if (!cell || cell->IsAllocated()) return nullptr;
    const auto unit = InstantiateLifeObject(head, ml, pl, cl);
    cell->AllocateHead(*unit);
    unit->PlaySpawn();
    return unit;
}

// Null on a full board, after logging it. Callers test the result before they use it.
Ref<Panel> SpawnManager::EmptyPanel() const {
    const auto cell = panelManager->GetEmptyPanel();
    if (!cell) Log::Error("빈 패널이 없습니다!");
    return cell;
}

Ref<LifeObjectBase> SpawnManager::SpawnHead(const Head& head, int ml) {
    const auto cell = EmptyPanel();
    return cell ? SpawnHead(head, *cell, ml) : nullptr;
}

// Takes the power and class levels as given instead of the deck's, and does not call PlaySpawn as
// SpawnOn does.
Ref<LifeObjectBase> SpawnManager::SpawnHead(const Head& head, int ml, int pl, int cl) {
    const auto cell = EmptyPanel();
    if (!cell) return nullptr;
    const auto unit = InstantiateLifeObject(head, ml, pl, cl);
    cell->AllocateHead(*unit);
    return unit;
}

Ref<LifeObjectBase> SpawnManager::SpawnHead(const Head& head, Panel& panel, int ml) {
    return SpawnOn(panel, head, ml, GameDataManager->GetHeadPowerByIndex(head),
                   GameDataManager->GetHeadClassByIndex(head));
}

Ref<LifeObjectBase> SpawnManager::SpawnHead(const Head& head, int x, int y, int ml, int pl, int cl) {
    return SpawnOn(panelManager->FindHeadPanel({x, y}), head, ml, pl, cl);
}

void SpawnManager::SpawnSuperHead(int ml) {
    // Drawn once, so in a Tween run both units are the same super head, each on its own random
    // cell. With only one free cell, the second call spawns nothing.
    const Head& head = *Random::Pick(GameDataManager->GetSuperHeadList());
    SpawnHead(head, ml);
    if (GameModeManager::instance->gameMode == GameMode::Tween) SpawnHead(head, ml);
}

Ref<LifeObjectBase> SpawnManager::SpawnSuperHead(const Head& head, int x, int y, int ml) {
    const auto cell = panelManager->FindHeadPanel({x, y});
    // The cell is tested here because the overload takes a reference, whereas SpawnOn accepts a
    // null cell and refuses it itself.
    return cell ? SpawnHead(head, *cell, ml) : nullptr;
}

Ref<LifeObjectBase> SpawnManager::SpawnRandom(int ml) {
    return SpawnBought(*Random::Pick(GameDataManager->GetHeadList()), ml);
}

Ref<LifeObjectBase> SpawnManager::SpawnIndex(int deckPosition, int ml) {
    // Positions count from 0, and one beyond the deck makes `at` throw.
    return SpawnBought(*GameDataManager->GetHeadList().at(deckPosition), ml);
}

// Shared by the random and the chosen purchase. Effect, event and quest progress follow only when
// a unit was really placed, so a full board counts for nothing.
Ref<LifeObjectBase> SpawnManager::SpawnBought(const Head& head, int ml) {
    const auto unit = SpawnHead(head, ml);
    if (!unit) return nullptr;
    if (spawnEffect) ParticleManager::instance->PlayParticleOld(spawnEffect, unit->Panel->object->Position(), 3);
    EventOnSpawn.Raise();
    QuestManager::SendQuestEvent(QuestEventPoint::GameSpawnhead);
    return unit;
}

Ref<LifeObjectBase> SpawnManager::SpawnRandom(const Head& head, int ml, int pl, int cl) {
    const auto unit = SpawnHead(head, ml, pl, cl);
    if (unit) EventOnSpawn.Raise();
    return unit;
}

// LevelUpHead comes through here, which is why a merge result is drawn anew from the deck and need
// not be the kind that was merged.
Ref<LifeObjectBase> SpawnManager::SpawnRandom(Panel& cell, int ml) {
    EventOnSpawn.Raise();
    return SpawnHead(*Random::Pick(GameDataManager->GetHeadList()), cell, ml);
}

Ref<LifeObjectBase> SpawnManager::SummonLifeObject(const Head& head, Vec3 position, int ml, int pl, int cl) {
    const auto unit = InstantiateLifeObject(head, ml, pl, cl);
    unit->Model->object->SetLocalScale(1);
    // Set once the unit is complete. It keeps the unit out of GetHPPercent, while its missing cell
    // is what makes ReloadHead remove it.
    unit->IsSummoned = true;
    // Takes the unit from ParkingPosition to its place, as no cell will do so.
    unit->NavMeshWarp(position);
    return unit;
}

void SpawnManager::PopIn(LifeObjectBase& unit) {
    unit.ReturnToPanel();
    unit.Model->TweenScale(0.9f, 0.5f);
}

}  // namespace game
