/*
 * Passes each call on to every `TriggerCollider` below its object. The list is gathered once, at
 * binding, so a zone added later is not switched with the others.
 */
#include "game/battle/units/zones/TriggerColliderController.h"

#include "game/battle/units/zones/TriggerCollider.h"

namespace game {

REGISTER_COMPONENT(TriggerColliderController);

void TriggerColliderController::Bind(Binder& bind) {
    bind.Optional("TriggerHitZone", TriggerHitZone);
    bind.Optional("TriggerDamageZone", TriggerDamageZone);
}

void TriggerColliderController::OnBound() {
    zones = object->GetAllInChildren<TriggerCollider>();
}

void TriggerColliderController::EnableCollider() {
    for (const auto& zone : zones) zone->EnableCollider();
}

void TriggerColliderController::DisableCollider() {
    // This also empties each zone, without exit reports; `ColliderUnFollow` does report the unit
    // that it takes out.
    for (const auto& zone : zones) zone->DisableCollider();
}

void TriggerColliderController::ClearCollider() {
    for (const auto& zone : zones) zone->ClearCollider();
}

void TriggerColliderController::ColliderUnFollow(Ref<LifeObjectBase> unit) {
    for (const auto& zone : zones) zone->ColliderUnFollow(unit);
}

}  // namespace game
