// A unit that fights at close range: it walks until an enemy stands in its hit zone, turns to its target, and at the
// middle of its swing hurts the target, or with a splash attack every enemy, in its damage zone.
#pragma once

#include "game/battle/units/LifeObjectBase.h"

namespace game {

class TriggerCollider;

class LifeObjectMelee : public LifeObjectBase {
public:
    void Bind(Binder& bind) override;
    void AttackMidPoint() override;

protected:
    void onSetStat(const Head& head, int power, int cardClass, Region region) override;
    void StepTurn() override;
    void StepWalk() override;
    void EngageTarget() override;
    bool IsTargetInReach() const override;

    // The blow itself.
    virtual void HarmHitZone();

    // A sphere as large as its reach; and what a blow covers.
    TriggerCollider& HitZone() const;
    TriggerCollider& DamageZone() const;
    // False without a target.
    bool IsTargetInDamageZone() const;

    bool IsSplashAttack = false;

private:
    void Hit(LifeObjectBase& enemy);

    // Shown on whoever a blow lands on, facing the way that it went; empty for none.
    std::string hitEffect;
};

}  // namespace game
