// The thrower's weapon on its way out. It homes in on its target, and from there, hit or not, sends a returning weapon
// back to the thrower.
#pragma once

#include "game/battle/units/projectiles/BulletGuided.h"

namespace game {

class BulletThrown : public BulletGuided {
public:
    static constexpr float MaxSpeed = 50;

    void Bind(Binder& bind) override;

    using BulletGuided::InitBullet;
    // The thrower's bonus adds to the speed of this flight.
    void InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm, float bonus);

protected:
    Routine BulletMove() override;
    void HarmSingle(Ref<LifeObjectBase> other) override;

private:
    void ReturnWeapon();

    Template prefabThrownWeapon;
    float buffAttackSpeed = 0;
};

}  // namespace game
