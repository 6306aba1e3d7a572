/*
 * Sorts the units inside by the side of the projectile's present shooter, and passes touches up to
 * the projectile. Without a shooter both lists are empty.
 */
#include "game/battle/units/projectiles/BulletZones.h"

#include "game/battle/units/projectiles/BulletBase.h"

namespace game {

REGISTER_COMPONENT(BulletDamageZoneCollider);
REGISTER_COMPONENT(BulletHitZoneCollider);

void BulletDamageZoneCollider::OnCreated() {
    parent = object->GetInParents<BulletBase>();
}

UnitList BulletDamageZoneCollider::GetEnemyLifeObjectList() const {
    return parent->Owner() ? EnemiesOf(*parent->Owner()) : UnitList();
}

UnitList BulletDamageZoneCollider::GetPlayerLifeObjectList() const {
    return parent->Owner() ? AlliesOf(*parent->Owner()) : UnitList();
}

void BulletDamageZoneCollider::OnUnitEnter(Ref<LifeObjectBase> unit) {
    if (callParentTriggerFunction) parent->TriggerEnter(unit);
}

void BulletHitZoneCollider::OnTriggerStay(Collider& other) {
    // Bypasses both `callParentTriggerFunction` and the list of units inside, so the projectile
    // must cope with repeated offers.
    if (const auto unit = other.object->Get<LifeObjectBase>()) parent->TriggerEnter(unit);
}

}  // namespace game
