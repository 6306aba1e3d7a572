/*
 * Runs a pooled projectile from launch to return. InitBullet resets the flight's state and starts
 * three routines: the timeout, the floor check and the subclass's movement. A touch, the floor or
 * the timeout leads to BulletHit, which ends the flight and, after a delay, hides the object.
 * `isFlying` ties these together: touches count only while it is set, and only the first BulletHit
 * of a flight takes effect.
 */
#include "game/battle/units/projectiles/BulletBase.h"

#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/projectiles/BulletPoolManager.h"
#include "game/battle/units/projectiles/BulletZones.h"

namespace game {

Ref<BulletBase> BulletBase::Take(const Template& prefab, Vec3 position) {
    const Ref<Object> bullet = BulletPoolManager::instance->GetPoolObject(prefab.Name());
    if (!bullet) return nullptr;
    bullet->SetPosition(position);
    bullet->Show();
    return bullet->Get<BulletBase>();
}

void BulletBase::Bind(Binder& bind) {
    GameEntity::Bind(bind);
    bind.Optional("TriggerHitZone", TriggerHitZone);
    bind.Optional("TriggerDamageZone", TriggerDamageZone);
    bind.Optional("DisableOnHit", transformDisableOnHit);
    bind.Field("BulletSpeed", BulletSpeed);
    bind.Field("ExplodeScale", ExplodeScale);
    bind.Field("hitSound", hitSound);
    bind.Field("harmOnHitEnemy", harmOnHitEnemy);
    bind.Field("harmOnHitGround", harmOnHitGround);
    bind.Field("targetEnemy", targetEnemy);
    bind.Field("targetAlly", targetAlly);
    bind.Field("targetExact", targetExact);
    bind.Field("targetSelf", targetSelf);
    bind.Field("isChildLookAtEnemy", isChildLookAtEnemy);
    bind.Field("disableDelay", disableDelay);
    bind.Field("bulletDisableInterval", bulletDisableInterval);
}

void BulletBase::OnCreated() {
    rigidbody = object->Get<Body>();
    // Kept because a launch may change BulletSpeed, and the same object is launched again later.
    templateSpeed = BulletSpeed;
    ParticleList = object->GetAllInChildren<ParticleSystem>();
    if (!harmOnHitEnemy && !harmOnHitGround) {
        Log::Info("경고:{}의 harmOnHitEnemy과 harmOnHitGround이 둘다 false임", object->name);
    }
}

// The pool may take it back in mid-flight.
void BulletBase::OnHidden() {
    EndFlight();
    // A call left pending would hide the bullet in the middle of its next flight.
    CancelCall("DisableSelf");
}

// Needs both an owner and a target, since it reads them at once; later either may vanish.
void BulletBase::InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm) {
    bulletOwner = owner;
    bulletTarget = target;
    firePosition = firePos;
    targetPosition = target->Position();
    damage = harm;
    moveDirectionNormalVector = Normalized(Level(owner->object->Forward()));
    SetColor(SpawnManager::GetSpawnManager(owner->IsEnemy)->TeamColor);

    isFlying = true;
    if (TriggerHitZone) TriggerHitZone->EnableCollider();
    if (TriggerDamageZone) TriggerDamageZone->EnableCollider();
    if (transformDisableOnHit) transformDisableOnHit->Show();

    // The move may end the flight in its first step, and must then find the others there to stop.
    StartRoutine("BulletDisableTimer", BulletDisableTimer());
    StartRoutine("CheckReachFloor", CheckReachFloor());
    StartRoutine("BulletMove", BulletMove());
}

void BulletBase::Fly(Vec3 direction) {
    moveDirectionNormalVector = direction;
    rigidbody->velocity = direction * BulletSpeed;
    if (isChildLookAtEnemy && transformDisableOnHit) transformDisableOnHit->SetRotation(LookRotation(direction));
}

Vec3 BulletBase::DirectionToTarget() const {
    return Normalized(Level(bulletTarget->Position() - Position()));
}

float BulletBase::LevelDistanceToTarget() const {
    return glm::length(Level(bulletTarget->Position() - Position()));
}

UnitList BulletBase::EnemiesInDamageZone() const {
    return TriggerDamageZone ? TriggerDamageZone->GetEnemyLifeObjectList() : UnitList();
}

void BulletBase::TriggerEnter(Ref<LifeObjectBase> other) {
    // The owner check also protects Qualifies, which dereferences the owner.
    if (isFlying && bulletOwner && Qualifies(*other)) HarmSingle(other);
}

bool BulletBase::Qualifies(const LifeObjectBase& other) const {
    // The owner counts as its own ally, or not, as IsAllyOf decides, so a bullet meant for its
    // shooter has to pass the side test as well as `targetSelf`.
    return harmOnHitEnemy && (targetSelf || bulletOwner != &other) &&
           (bulletOwner->IsAllyOf(other) ? targetAlly : targetEnemy) && (!targetExact || bulletTarget == &other);
}

void BulletBase::HarmSingle(Ref<LifeObjectBase> other) {
    other->DecreaseHealth(bulletOwner, damage);
    BulletHit(false);
}

void BulletBase::HarmMulti() {
    // The list is returned by value, so units that leave the zone as they are harmed do not
    // disturb the loop.
    for (const auto& enemy : EnemiesInDamageZone()) enemy->DecreaseHealth(bulletOwner, damage);
    BulletHit(false);
}

void BulletBase::BulletHit(bool isQuiet) {
    // Several endings can meet in one flight; the later ones stop here, so effects play once and
    // one hide is scheduled.
    if (!isFlying) return;
    if (!isQuiet) PlayHitEffects();
    EndFlight();
    if (transformDisableOnHit) transformDisableOnHit->Hide();
    for (const auto& sparks : ParticleList) sparks->Stop();
    // Hiding waits so that particles already in the air can fade.
    CallLater("DisableSelf", disableDelay, [this] { object->Hide(); });
}

void BulletBase::PlayHitEffects() {
    PlayHitSound();
    PlayDestroyParticle(ExplodeScale);
}

void BulletBase::PlayHitSound() const {
    if (!hitSound.empty()) PlaySound(hitSound);
}

// Runs at the hit and again when the object hides, so it has to bear repetition.
void BulletBase::EndFlight() {
    isFlying = false;
    StopAllRoutines();
    if (rigidbody) rigidbody->velocity = Vec3(0);
    if (TriggerHitZone) TriggerHitZone->DisableCollider();
    if (TriggerDamageZone) TriggerDamageZone->DisableCollider();
}

Routine BulletBase::CheckReachFloor() {
    do {
        // Waits before the first look, so a bullet launched at floor level gets at least one frame
        // of flight.
        co_await NextFrame();
    } while (Position().y > 0);
    if (harmOnHitGround) HarmMulti();
    // Matters when the ground does no harm; the HarmMulti above has already ended the flight, and
    // this then does nothing.
    BulletHit(false);
}

Routine BulletBase::BulletDisableTimer() {
    co_await Wait(bulletDisableInterval);
    // Quiet: running out of time makes no sound or effect and harms nobody.
    BulletHit(true);
}

}  // namespace game
