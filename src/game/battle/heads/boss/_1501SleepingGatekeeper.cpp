/*
 * Keeps a melee unit passive behind one flag, `sleep`, until lost health or a summon clears it.
 * While it is set, the search for enemies finds nobody, the walking routine idles and a second
 * routine marks him as an obstacle each frame. Nothing here sets the flag again, so waking is
 * final. Stepping out of a portal also suspends the walking routine and starts it anew once the
 * tween is done.
 */
#include "game/battle/heads/boss/_1501SleepingGatekeeper.h"

#include "engine/animation/Animator.h"

namespace game {
namespace {

constexpr float replanInterval = 0.5f;
constexpr float summonedSize = 0.7f;
constexpr float stepOutTime = 1;

}  // namespace

REGISTER_COMPONENT(_1501SleepingGatekeeper);

void _1501SleepingGatekeeper::Bind(Binder& bind) {
    LifeObjectMelee::Bind(bind);
    bind.Field("particleSleep", particleSleep);
    bind.Field("transformAttackParticle", transformAttackParticle);
}

void _1501SleepingGatekeeper::StartCorutines() {
    LifeObjectMelee::StartCorutines();
    StartRoutine("Sleep", Sleep());
}

// Needs no StopRoutine: the loop ends by itself on the first frame after the flag clears.
Routine _1501SleepingGatekeeper::Sleep() {
    while (sleep) {
        Obstaclize();
        co_await NextFrame();
    }
}

void _1501SleepingGatekeeper::StopSleep() {
    sleep = false;
    particleSleep->object->Hide();
    ModelPart("Eyelids")->Hide();
}

Ref<LifeObjectBase> _1501SleepingGatekeeper::FindClosestEnemy() {
    if (sleep || IsPlacement()) return nullptr;
    return FindNearest([this](const auto& unit) { return IsValidEnemy(unit); });
}

// Unlike others he walks on in mid-swing.
Routine _1501SleepingGatekeeper::EnumMoveTowardTarget() {
    while (true) {
        while (sleep || !CanAct()) co_await NextFrame();
        // An enemy already in the hit zone leaves nothing to walk for. Otherwise the path is
        // renewed every half second, as the target may have moved.
        if (focusTarget && !HitZone().CheckHasEnemyInCollider()) WalkToTarget();
        co_await Wait(replanInterval);
    }
}

void _1501SleepingGatekeeper::DecreaseHealth(Ref<LifeObjectBase> caster, float damage) {
    LifeObjectMelee::DecreaseHealth(caster, damage);
    // Checked after the base class has taken the damage off. With an OriginHP of 1000, a hit that
    // leaves 400 lets him sleep on, and one that leaves 250 wakes him.
    if (sleep && HP / OriginHP <= WakingHealth) StopSleep();
}

void _1501SleepingGatekeeper::AttackMidPoint() {
    LifeObjectMelee::AttackMidPoint();
    PlayEffect("SleepingPunchEffect", transformAttackParticle->Position(), 2);
}

void _1501SleepingGatekeeper::StepOutTo(Vec3 point) {
    animator->enabled = false;
    // The walk would otherwise compete with the tween below for his position.
    StopRoutine("EnumMoveTowardTarget");
    StopSleep();
    refreshStatBar();
    object->LookAt(point);

    // The full size is read before the width is flattened to 0, since the tween has to grow back
    // to it. A model of scale 1 goes from (0, 0.7, 0.7) to 0.7 all round.
    const Vec3 size = Model->model->LocalScale() * summonedSize;
    Model->model->SetLocalScale({0, size.y, size.z});
    Tween::Sequence(this)
        .Append(Tween::Scale(Model->model, size, stepOutTime))
        .Join(Tween::Move(this, point, stepOutTime))
        .OnComplete([this] {
            animator->enabled = true;
            // He may have died, or the fight ended, during that second; walking must not start
            // again then.
            if (IsDead || IsPlacement()) return;
            animator->Play("Armature|Player_Idle");
            StartRoutine("EnumMoveTowardTarget", EnumMoveTowardTarget());
        });
}

}  // namespace game
