// A projectile's two senses: the zone with which it touches units, and the area that its blast covers.
#pragma once

#include "game/battle/units/zones/UnitZone.h"

namespace game {

class BulletBase;

class BulletDamageZoneCollider : public UnitZone {
public:
    // The living units inside: the shooter's enemies, and its own side.
    UnitList GetEnemyLifeObjectList() const;
    UnitList GetPlayerLifeObjectList() const;

protected:
    void OnCreated() override;
    void OnUnitEnter(Ref<LifeObjectBase> unit) override;
    void OnUnitExit(Ref<LifeObjectBase>) override {}

    Ref<BulletBase> parent;
};

// Offers every unit inside to the projectile, in every trigger step.
class BulletHitZoneCollider : public BulletDamageZoneCollider {
public:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace game
