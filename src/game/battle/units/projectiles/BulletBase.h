// Something that a unit fires: an arrow, a shell, a thrown weapon, a meteor. It comes from the pool, flies until it
// touches a unit that it may harm, reaches the floor or runs out of time, and then hides, which frees it again.
#pragma once

#include "game/battle/units/LifeObjectBase.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine

namespace game {

class BulletDamageZoneCollider;
class BulletHitZoneCollider;

class BulletBase : public GameEntity {
public:
    // One of the pool's, shown at that place and ready for InitBullet; empty when the pool has none.
    static Ref<BulletBase> Take(const Template& prefab, Vec3 position);

    void Bind(Binder& bind) override;

    // Launches it from where it is, the way its shooter faces. Every launch starts fresh.
    virtual void InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm);
    // A unit touches it.
    void TriggerEnter(Ref<LifeObjectBase> other);
    Ref<LifeObjectBase> Owner() const { return bulletOwner; }

protected:
    void OnCreated() override;
    void OnHidden() override;

    virtual Routine BulletMove() = 0;
    // Whether touching that unit harms it.
    virtual bool Qualifies(const LifeObjectBase& other) const;
    // What a touch does; what the landing does.
    virtual void HarmSingle(Ref<LifeObjectBase> other);
    virtual void HarmMulti();
    // Ends the flight.
    void BulletHit(bool isQuiet);
    // What is heard and seen at a hit that is not quiet.
    virtual void PlayHitEffects();
    void PlayHitSound() const;

    // Flies on along `direction` at `BulletSpeed` times its length.
    void Fly(Vec3 direction);
    // Level, and of length 1. These two need a target.
    Vec3 DirectionToTarget() const;
    float LevelDistanceToTarget() const;
    // The living enemies of its shooter in the damage zone.
    UnitList EnemiesInDamageZone() const;

    Ref<LifeObjectBase> bulletOwner;
    Ref<LifeObjectBase> bulletTarget;
    float damage = 0;
    Vec3 moveDirectionNormalVector{0};
    Vec3 firePosition{0};
    Vec3 targetPosition{0};
    bool isFlying = false;

    float BulletSpeed = 10;
    // `BulletSpeed` as its template has it, for launches that add to it.
    float templateSpeed = 10;
    // Of the effect at its hit.
    float ExplodeScale = 1;
    // Only its own target qualifies.
    bool targetExact = false;
    Ref<BulletDamageZoneCollider> TriggerDamageZone;

private:
    Routine BulletDisableTimer();
    Routine CheckReachFloor();
    void EndFlight();

    Ref<Body> rigidbody;
    Ref<BulletHitZoneCollider> TriggerHitZone;
    // What vanishes at the hit; trails and sparks outside it fade during `disableDelay`.
    Ref<Object> transformDisableOnHit;
    std::vector<Ref<ParticleSystem>> ParticleList;
    std::string hitSound;

    bool harmOnHitEnemy = false;
    bool harmOnHitGround = false;
    bool targetEnemy = true;
    bool targetAlly = false;
    bool targetSelf = false;
    // Whether what it shows turns to face the way it flies.
    bool isChildLookAtEnemy = false;
    float disableDelay = 0.5f;
    float bulletDisableInterval = 10;
};

}  // namespace game
