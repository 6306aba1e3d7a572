// A fight on the real field between real heads, with no HUD, no timers and no server:
//
//     const auto archer = Ally(101, 1, 2);
//     const auto victim = Dummy(Enemy(100, 4, 2));
//     Start();
//     RunUntil([&] { return victim->IsInjured(); });
//
// Cells run from 1 to 4 on both axes, 3 apart; x = 4 is the front, 9 from the other side's. It needs a world with the
// game's managers.
#pragma once

#include <optional>

#include "engine/core/World.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

// Does to the units what a league's stage does, and nothing else.
class BareStage : public StageManager {
public:
    void StartWave() override {
        won.reset();
        RefreshJumpHeadSetting();
        for (const bool isEnemy : {false, true}) SpawnManager::GetSpawnManager(isEnemy)->RecordTopHPBar();
        BeginFight();
    }

    void EndBattle(bool isWin) override {
        if (!BeginResult()) return;
        won = isWin;
        DisableUnitColliders();
        GameManager::instance->isInPiece = true;
        for (const auto& unit : LifeObjectBase::FindAll([](const auto& each) { return !each.IsDead; })) {
            unit->EndBattle();
            if (!unit->IsDead && unit->IsEnemy != isWin) unit->PlayCheer();
        }
    }

    std::optional<bool> won;

protected:
    Routine EnumFastModeTimer() override { co_return; }
};

class Fight {
public:
    using Unit = Ref<LifeObjectBase>;
    struct Levels {
        int merge = 1;
        int power = 1;
        int cardClass = 1;
    };

    Fight() : stage(Template("templates/battle/field").Instantiate()->Add<BareStage>()) { World::Step(); }

    // A copy, so that a test can change a stat or the template before it spawns the head.
    static Head HeadOf(int index) { return *LocalDataBase::instance->FindHead(index); }

    static Unit Spawn(bool isEnemy, const Head& head, int x, int y, Levels levels) {
        const Unit unit =
            SpawnManager::GetSpawnManager(isEnemy)->SpawnHead(head, x, y, levels.merge, levels.power, levels.cardClass);
        unit->ReturnToPanel();
        return unit;
    }
    static Unit Ally(int index, int x, int y, Levels levels = {1, 1, 1}) {
        return Spawn(false, HeadOf(index), x, y, levels);
    }
    static Unit Enemy(int index, int x, int y, Levels levels = {1, 1, 1}) {
        return Spawn(true, HeadOf(index), x, y, levels);
    }
    // Makes a unit stand still and do nothing, until it is revived. Ticks and pushes do not work on it either.
    static Unit Dummy(Unit unit, float health = 10000) {
        unit->StopAllRoutines();
        unit->SetMovementSpeed(0);
        unit->IsJump = false;
        unit->HP = unit->OriginHP = health;
        return unit;
    }
    static float Lost(Unit unit) { return unit->OriginHP - unit->HP; }

    // Presses the fight button; a battle cry is still to come when this returns.
    void Start() const { stage->StartWave(); }
    // False if it is still not so after that many seconds.
    template <class Condition>
    static bool RunUntil(Condition holds, float seconds = 30) {
        for (float time = 0; time < seconds && !holds(); time += Time::Step) World::Step();
        return holds();
    }
    // Whether the player won; nothing while the fight goes on.
    std::optional<bool> Won() const { return stage->won; }
    std::optional<bool> RunToEnd(float seconds = 105) const {
        RunUntil([this] { return Won().has_value(); }, seconds);
        return Won();
    }
    // Ends the fight if need be, and brings both sides back to their cells.
    void NextRound() const {
        stage->EndBattle(true);
        World::Run(0.5f);
        stage->DisablePoolObject();
        World::Run(1);
        stage->RefreshHead();
        World::Run(2);
    }

private:
    Ref<BareStage> stage;
};

}  // namespace game
