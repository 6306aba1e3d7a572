/*
 * Fights through two trigger zones: the hit zone governs halting, turning and striking, and the
 * damage zone settles who is hurt. The blow lands in AttackMidPoint, some time after EngageTarget
 * has called Strike, so the zones are consulted again and a target that has left the damage zone
 * by then is missed.
 */
#include "game/battle/units/kinds/LifeObjectMelee.h"

#include "game/battle/units/Battlefield.h"
#include "game/battle/units/zones/TriggerCollider.h"
#include "game/battle/units/zones/TriggerColliderController.h"
#include "game/data/tables/Head.h"

namespace game {

REGISTER_COMPONENT(LifeObjectMelee);

void LifeObjectMelee::Bind(Binder& bind) {
    LifeObjectBase::Bind(bind);
    bind.Field("IsSplashAttack", IsSplashAttack);
    bind.Field("hitEffect", hitEffect);
}

void LifeObjectMelee::onSetStat(const Head& head, int power, int cardClass, Region region) {
    LifeObjectBase::onSetStat(head, power, cardClass, region);
    // The walk's halt and IsTargetInReach both ask this sphere, so the head's AttackRange sets the
    // two together.
    HitZone().SetSphereColliderRadius(head.AttackRange);
}

TriggerCollider& LifeObjectMelee::HitZone() const {
    return *triggerColliderController->TriggerHitZone;
}

TriggerCollider& LifeObjectMelee::DamageZone() const {
    return *triggerColliderController->TriggerDamageZone;
}

bool LifeObjectMelee::IsTargetInReach() const {
    return HitZone().Contains(focusTarget);
}

bool LifeObjectMelee::IsTargetInDamageZone() const {
    return focusTarget && DamageZone().Contains(focusTarget);
}

void LifeObjectMelee::StepTurn() {
    if (focusTarget && IsTargetInReach()) TurnTowardTarget();
    isFocusDone = IsFacingTarget(10);
}

void LifeObjectMelee::StepWalk() {
    // Whichever enemy enters the hit zone stops the walk, even if it is not the target.
    if (!IsActing() && focusTarget && !HitZone().CheckHasEnemyInCollider()) WalkToTarget();
}

void LifeObjectMelee::EngageTarget() {
    if (!IsTargetInReach()) {
        // Another enemy has halted the walk while the target is still out of reach, so the unit
        // only turns.
        if (HitZone().CheckHasEnemyInCollider()) TurnTowardTarget();
    } else if (IsReadyToStrike()) {
        Strike();
    } else if (!IsInAttackMode) {
        Obstaclize();
    }
}

void LifeObjectMelee::AttackMidPoint() {
    LifeObjectBase::AttackMidPoint();
    HarmHitZone();
}

void LifeObjectMelee::HarmHitZone() {
    if (IsSplashAttack) {
        // Mana comes once per blow, however many are hit, and a splash blow earns it even in an
        // empty zone.
        IncreaseMana();
        for (const auto& enemy : DamageZone().Enemies()) Hit(*enemy);
    } else if (IsTargetInDamageZone()) {
        IncreaseMana();
        Hit(*focusTarget);
    }
}

void LifeObjectMelee::Hit(LifeObjectBase& enemy) {
    if (!hitEffect.empty()) {
        if (const auto effect = PlayEffect(hitEffect, enemy.Position(), 0.5f)) effect->SetRotation(object->Rotation());
    }
    enemy.DecreaseHealth(this, attackPower);
}

}  // namespace game
