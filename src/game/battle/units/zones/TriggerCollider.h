// A zone around a unit that knows which other units stand in it: its reach, the sweep of its blow, its aura.
#pragma once

#include "game/battle/units/zones/UnitZone.h"

namespace game {

class TriggerCollider : public UnitZone {
public:
    // Of its owner: snapshots of the living, in order of entry.
    UnitList Enemies() const { return EnemiesOf(*parent); }
    UnitList Allies() const { return AlliesOf(*parent); }
    bool CheckHasAllyInCollider() const { return !Allies().empty(); }
    bool CheckHasEnemyInCollider() const;

    // One hit from its owner on every enemy inside.
    void HarmEnemies(float damage) const;

protected:
    void OnCreated() override;
    void OnUnitEnter(Ref<LifeObjectBase> unit) override;
    void OnUnitExit(Ref<LifeObjectBase> unit) override;

private:
    Ref<LifeObjectBase> parent;
};

}  // namespace game
