/*
 * Binds a zone to the unit above it, which decides who is friend or enemy, deals the hits, and
 * hears of entries and exits if the zone's flag asks for it.
 */
#include "game/battle/units/zones/TriggerCollider.h"

namespace game {

REGISTER_COMPONENT(TriggerCollider);

void TriggerCollider::OnCreated() {
    parent = object->GetInParents<LifeObjectBase>();
}

bool TriggerCollider::CheckHasEnemyInCollider() const {
    return std::ranges::any_of(ObjectList, [this](const auto& unit) { return unit && !unit->IsAllyOf(*parent); });
}

void TriggerCollider::HarmEnemies(float damage) const {
    // The loop runs over a copy, so a unit may leave the zone while it is being hit.
    for (const auto& enemy : Enemies()) enemy->DecreaseHealth(parent, damage);
}

void TriggerCollider::OnUnitEnter(Ref<LifeObjectBase> unit) {
    unit->ColliderFollowed(parent);
    if (callParentTriggerFunction) parent->TriggerEnter(unit);
}

void TriggerCollider::OnUnitExit(Ref<LifeObjectBase> unit) {
    if (callParentTriggerFunction) parent->TriggerExit(unit);
}

}  // namespace game
