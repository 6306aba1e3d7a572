// A boss who sleeps through the fight until he is badly hurt, and then wakes up swinging.
#pragma once

#include "game/battle/heads/HeadKit.h"

namespace game {

class _1501SleepingGatekeeper : public LifeObjectMelee {
public:
    // The share of his health at which he wakes.
    static constexpr float WakingHealth = 0.3f;

    void Bind(Binder& bind) override;
    void StartCorutines() override;
    Ref<LifeObjectBase> FindClosestEnemy() override;
    void DecreaseHealth(Ref<LifeObjectBase> caster, float damage) override;
    void AttackMidPoint() override;

    void StopSleep();
    // As a summon: unfolds from a portal, smaller than himself, and walks to that point before he goes for anybody.
    void StepOutTo(Vec3 point);

private:
    Routine Sleep();
    Routine EnumMoveTowardTarget() override;

    Ref<ParticleSystem> particleSleep;
    Ref<Object> transformAttackParticle;
    bool sleep = true;
};

}  // namespace game
