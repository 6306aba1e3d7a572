/*
 * Keeps a list of units from the collider's enter and exit events, and calls the subclass's hooks
 * when one is added or taken out. Readers get filtered copies, so they can act on units while the
 * list changes.
 */
#include "game/battle/units/zones/UnitZone.h"

namespace game {

void UnitZone::Bind(Binder& bind) {
    bind.Field("callParentTriggerFunction", callParentTriggerFunction);
}

void UnitZone::OnBound() {
    collider = object->Get<Collider>();
}

UnitList UnitZone::Living(bool isEnemy) const {
    UnitList units = ObjectList;
    // The dead are turned away at entry, but a unit can also die or vanish while inside.
    std::erase_if(units, [&](const auto& other) { return !other || other->IsDead || other->IsEnemy != isEnemy; });
    return units;
}

bool UnitZone::Contains(Ref<LifeObjectBase> unit) const {
    return std::ranges::find(ObjectList, unit) != ObjectList.end();
}

void UnitZone::DisableCollider() {
    ClearCollider();
    collider->SetEnabled(false);
}

void UnitZone::ColliderUnFollow(Ref<LifeObjectBase> unit) {
    // Reports only a unit that was listed, so leaving twice is heard once.
    if (std::erase(ObjectList, unit) > 0) OnUnitExit(unit);
}

void UnitZone::SetSphereColliderRadius(float radius) {
    if (const auto sphere = collider.As<SphereCollider>()) sphere->radius = radius;
}

float UnitZone::GetSphereColliderRadius() const {
    const auto sphere = collider.As<SphereCollider>();
    return sphere ? sphere->radius : 1;
}

void UnitZone::OnTriggerEnter(Collider& other) {
    const auto unit = other.object->Get<LifeObjectBase>();
    if (!unit || unit->IsDead || Contains(unit)) return;
    // Listed before the hook runs, so that `Contains` already holds there.
    ObjectList.push_back(unit);
    OnUnitEnter(unit);
}

void UnitZone::OnTriggerExit(Collider& other) {
    if (const auto unit = other.object->Get<LifeObjectBase>()) ColliderUnFollow(unit);
}

}  // namespace game
