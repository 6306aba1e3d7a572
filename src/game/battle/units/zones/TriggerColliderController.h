// Switches all the zones below a unit together, and knows the two that have a fixed meaning.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

class LifeObjectBase;
class TriggerCollider;

class TriggerColliderController : public Component {
public:
    void Bind(Binder& bind) override;

    void EnableCollider();
    void DisableCollider();
    // Empties the zones, and leaves them as they are switched.
    void ClearCollider();
    void ColliderUnFollow(Ref<LifeObjectBase> unit);

    // The unit's reach, and what its blow covers. Only melee units have them.
    Ref<TriggerCollider> TriggerHitZone;
    Ref<TriggerCollider> TriggerDamageZone;

protected:
    void OnBound() override;

private:
    std::vector<Ref<TriggerCollider>> zones;
};

}  // namespace game
