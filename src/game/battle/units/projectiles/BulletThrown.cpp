/*
 * Steers at the target frame by frame until it touches, reaches the spot of a dead target, or
 * loses its shooter or target. Each of these ends goes through `ReturnWeapon`.
 */
#include "game/battle/units/projectiles/BulletThrown.h"

#include "game/battle/units/Battlefield.h"
#include "game/battle/units/projectiles/ReturningWeapon.h"

namespace game {

REGISTER_COMPONENT(BulletThrown);

void BulletThrown::Bind(Binder& bind) {
    BulletGuided::Bind(bind);
    bind.Required("prefabThrownWeapon", prefabThrownWeapon);
}

void BulletThrown::InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm,
                              float bonus) {
    buffAttackSpeed = bonus;
    // With a template speed of 20, a bonus of 40 gives 50, not 60. The way back gets the uncapped
    // bonus.
    BulletSpeed = std::min(MaxSpeed, templateSpeed + bonus);
    InitBullet(owner, target, firePos, harm);
}

Routine BulletThrown::BulletMove() {
    // A fast weapon could step over the spot, so whatever this frame's step reaches counts as arrived.
    const auto hasArrived = [this] { return LevelDistanceToTarget() < std::max(0.5f, BulletSpeed * Time::Delta()); };
    // A living target is never checked for distance: only a touch ends that flight.
    while (bulletOwner && bulletTarget && !(bulletTarget->IsDead && hasArrived())) {
        Steer();
        co_await NextFrame();
    }
    ReturnWeapon();
}

void BulletThrown::HarmSingle(Ref<LifeObjectBase> other) {
    ReturnWeapon();
    other->DecreaseHealth(bulletOwner, damage);
}

void BulletThrown::ReturnWeapon() {
    if (bulletOwner && bulletTarget) {
        PlayEffect("PrefabParticleThrownHit", bulletTarget->Position(), 0.5f);
        if (const auto weapon = Take(prefabThrownWeapon, Position())) {
            // Throws `std::bad_cast` if the prefab's component is not a `ReturningWeapon`.
            dynamic_cast<ReturningWeapon&>(*weapon).ReturnTo(bulletOwner, buffAttackSpeed);
        }
    }
    BulletHit(false);
}

}  // namespace game
