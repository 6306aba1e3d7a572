// What the zones of units and of projectiles share: a collider that can be switched and sized, and the units whose
// bodies are inside it.
#pragma once

#include "engine/physics/Collider.h"
#include "game/battle/units/LifeObjectBase.h"

namespace game {

class UnitZone : public Component, public TriggerListener {
public:
    void Bind(Binder& bind) override;

    // A snapshot, in order of entry.
    UnitList GetLifeObjectList() const { return ObjectList; }
    // The living ones that are on that unit's side, and those that are not.
    UnitList AlliesOf(const LifeObjectBase& unit) const { return Living(unit.IsEnemy); }
    UnitList EnemiesOf(const LifeObjectBase& unit) const { return Living(!unit.IsEnemy); }
    bool Contains(Ref<LifeObjectBase> unit) const;

    void EnableCollider() { collider->SetEnabled(true); }
    // Forgets who was inside, without reporting.
    void DisableCollider();
    void ClearCollider() { ObjectList.clear(); }
    // Takes a unit out as if it had left.
    void ColliderUnFollow(Ref<LifeObjectBase> unit);

    // These two concern only spheres; any other shape has the radius 1.
    void SetSphereColliderRadius(float radius);
    float GetSphereColliderRadius() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnBound() override;
    virtual void OnUnitEnter(Ref<LifeObjectBase> unit) = 0;
    virtual void OnUnitExit(Ref<LifeObjectBase> unit) = 0;

    // Whether its owner wants to hear of entries and exits.
    bool callParentTriggerFunction = false;
    UnitList ObjectList;

private:
    UnitList Living(bool isEnemy) const;

    Ref<Collider> collider;
};

}  // namespace game
