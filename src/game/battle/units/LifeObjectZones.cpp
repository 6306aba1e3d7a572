// A collider that is switched off sends no exit, so a unit keeps track of whose zones hold it and leaves them itself.
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/zones/TriggerColliderController.h"

namespace game {

void LifeObjectBase::SetCollider(bool value) {
    LeaveNavMesh();
    NavMeshAgent->enabled = value;
    capsuleCollider->SetEnabled(value);
    if (value) return triggerColliderController->EnableCollider();
    triggerColliderController->DisableCollider();
    LeaveHoldersZones();
}

void LifeObjectBase::LeaveHoldersZones() {
    for (const auto& holder : std::exchange(ColliderFollowedList, {})) {
        if (holder) holder->ColliderUnFollow(this);
    }
}

void LifeObjectBase::ColliderFollowed(Ref<LifeObjectBase> holder) {
    if (std::ranges::count(ColliderFollowedList, holder) == 0) ColliderFollowedList.push_back(holder);
}

void LifeObjectBase::ColliderUnFollow(Ref<LifeObjectBase> unit) {
    triggerColliderController->ColliderUnFollow(unit);
}

}  // namespace game
