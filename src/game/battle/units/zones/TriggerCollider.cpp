#include "game/battle/units/zones/TriggerCollider.h"

namespace game {

REGISTER_COMPONENT(TriggerCollider);

void TriggerCollider::OnCreated() {
    parent = object->GetInParents<LifeObjectBase>();
}

UnitList TriggerCollider::Allies() const {
    UnitList allies = ObjectList;
    std::erase_if(allies, [this](const auto& unit) { return !unit || unit->IsDead || !unit->IsAllyOf(*parent); });
    return allies;
}

bool TriggerCollider::CheckHasEnemyInCollider() const {
    return std::ranges::any_of(ObjectList, [this](const auto& unit) { return unit && !unit->IsAllyOf(*parent); });
}

void TriggerCollider::HarmEnemies(float damage) const {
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
