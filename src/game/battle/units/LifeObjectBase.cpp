// A unit's creation, its stats, its side, and its part in the round.
#include "game/battle/units/LifeObjectBase.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "game/battle/hud/bars/StatUI.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/effects/StunObject.h"
#include "game/battle/units/model/AnimationHelper.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/battle/units/zones/TriggerColliderController.h"
#include "game/data/player/RegionBonus.h"
#include "game/data/tables/Head.h"

namespace game {

void LifeObjectBase::Bind(Binder& bind) {
    // Without the base call `DestroyParticleName` would not be bound.
    GameEntity::Bind(bind);
    bind.Field("DisableOnDead", TransformDisableOnDead);
    bind.Field("StunObject", stunObject);
    bind.Field("attackSound", attackSound);
    bind.Field("playAttackSoundOnStartAttackAction", playAttackSoundOnStartAttackAction);
    bind.Field("playAttackSoundOnMidAttackAction", playAttackSoundOnMidAttackAction);
    bind.Field("isSkillNonTarget", isSkillNonTarget);
    bind.Field("refreshTargetInterval", refreshTargetInterval);
    bind.Field("turnSpeedToFire", turnSpeedToFire);
}

void LifeObjectBase::OnCreated() {
    capsuleCollider = object->Get<Collider>();
    triggerColliderController = object->Get<TriggerColliderController>();
    NavMeshAgent = object->Get<NavAgent>();
    NavMeshObstacle = object->Get<NavObstacle>();
}

std::string LifeObjectBase::GetDebugText() const {
    return fmt::format("ObjectType {}\nHP : {} \nCurrentAttackCoolTime / AttackCoolTime : {} / {}", TypeName(), HP,
                       CurrentAttackCoolTime, attackSpeed);
}

// Must run before SetStat, which reaches SetAttackSpeed and there uses both the animator and the
// clip's length.
void LifeObjectBase::InitHead(Ref<SpawnManager>, Ref<LifeObjectModel> model) {
    BaseDeadDelegate.Subscribe(this, SpawnManager::CheckRemainingHead);
    Model = model;
    animator = model->animator;
    // A model without an "attack" clip counts as having one of 1 second.
    attackAnimationTime = AnimationHelper::FindAnimationClip(*animator, "attack").value_or(1);
}

Ref<Object> LifeObjectBase::ModelPart(std::string_view name) const {
    const Ref<Object> part = Model->object->Find(name);
    if (!part) Log::Fault("the model of {} has no node named '{}'", EntityName, name);
    return part;
}

void LifeObjectBase::StartCorutines() {
    // This runs again on a live unit, so the old loops go first; otherwise two copies would count
    // the cooldown and the ticks twice as fast. It also ends a running EnumStun, which is not
    // started again here.
    StopAllRoutines();
    StartRoutine("EnumTickEventTimer", EnumTickEventTimer());
    StartRoutine("EnumRefreshTargetEnemy", EnumRefreshTargetEnemy());
    StartRoutine("EnumRotateToFire", EnumRotateToFire());
    StartRoutine("EnumCheckMove", EnumCheckMove());
    StartRoutine("EnumMoveTowardTarget", EnumMoveTowardTarget());
    StartRoutine("MoveY", MoveY());
    StartRoutine("EnumAttack", EnumAttack());
    StartRoutine("EnumExplosionForce", EnumExplosionForce());
}

// The virtual onSetStat does the work, so a head can extend it and the bars are still refreshed
// after its changes.
void LifeObjectBase::SetStat(const Head& head, int power, int cardClass, Region region, bool refreshUI) {
    onSetStat(head, power, cardClass, region);
    if (refreshUI) RefreshStatUI();
}

void LifeObjectBase::onSetStat(const Head& head, int power, int cardClass, Region region) {
    HasOfficialAttackSpeed = head.HasOfficialAttackSpeed;
    IsJump = head.IsJump;
    JumpType = head.JumpType;
    if (head.PrefabSkillInfo) PrefabSkillEffect = head.PrefabSkillInfo.Name();
    powerLevel = power;
    classLevel = cardClass;

    const float kingHeadBuff = SpawnManager::GetSpawnManager(IsEnemy)->KingHeadBuff;
    // Reads each stat at the same power, class and merge level, which is why `MergeLevel` must be
    // set beforehand.
    const auto stat = [&](Head::Stat get) { return (head.*get)(power, cardClass, MergeLevel); };
    // Current and original value start out equal. With a king buff of 1.5 and a base of 100, a
    // unit from a region other than Green gets 150. The king buff raises health and attack power,
    // but not the speeds below.
    HP = OriginHP = kingHeadBuff * stat(&Head::GetHP) * (region == Region::Green ? GreenHealthBonus : 1);
    attackPower = OriginAttackPower =
        kingHeadBuff * stat(&Head::GetAttackPower) * (region == Region::Red ? RedAttackBonus : 1);
    OriginAttackSpeed = stat(&Head::GetAttackSpeed) * (region == Region::Blue ? BlueAttackSpeedBonus : 1);
    OriginMovementSpeed = stat(&Head::GetMoveSpeed);
    SpecialStat = stat(&Head::GetSpecialStat);

    // Goes through the setter, because the cooldown and the animator's "attackSpeed" must follow
    // the value.
    SetAttackSpeed(OriginAttackSpeed);
    SetMovementSpeed(OriginMovementSpeed);
    MaxSpeed = head.MoveSpeed;
    ManaPool = head.SkillMana;
}

// Scales the present values, so calls add up: 1.5 and then 2 make 3 times the stats.
void LifeObjectBase::SetBalanceFactor(float factor) {
    OriginAttackPower *= factor;
    attackPower *= factor;
    // Assigns from right to left: the original health is scaled first and then copied, which also
    // fills the unit up to full health.
    HP = OriginHP *= factor;
    if (!IsPlacement()) RefreshHealthBars();
}

void LifeObjectBase::RefreshStatUI() {
    if (statUI) statUI->RefreshStatUI(*this);
}

Ref<LifeObjectBase> LifeObjectBase::Summon(const Head& head, Vec3 position, int mergeLevel) const {
    return SpawnManager::GetSpawnManager(IsEnemy)->SummonLifeObject(head, position, mergeLevel, powerLevel, classLevel);
}

// A call with the side it already has leaves the unit untouched, but still runs the check for
// remaining heads.
void LifeObjectBase::ChangeTeam(bool isEnemy) {
    if (isEnemy != IsEnemy) {
        // Off and on again, so that the zones of both sides see the unit afresh.
        SetCollider(false);
        // The old target may now be an ally.
        focusTarget = nullptr;
        IsEnemy = isEnemy;
        // Both tests run when the delay is over, not now: within that time the fight may have
        // ended or the unit died, and then its collider must stay off.
        CallLater("InvokeChangeTeam", 0.01f, [this] {
            if (!IsPlacement() && !IsDead) SetCollider(true);
        });
    }
    SpawnManager::CheckRemainingHead();
}

// Ends the attack, walking and tick loops for good; only StartCorutines brings them back. JumpY
// must start after StopAllRoutines, or it would be stopped with the rest.
void LifeObjectBase::PlayCheer() {
    StopAllRoutines();
    Obstaclize();
    // A held pose would never give way to the cheer.
    StartAttackAnimation();
    StartRoutine("JumpY", JumpY());
    animator->SetTrigger("win");
}

void LifeObjectBase::PlaySpawn() {
    animator->Play("Armature|Player_spawn");
}

void LifeObjectBase::DestroyImmediate() {
    // Sets the flag and tests its old value in one step, so a second or nested call returns before
    // anything is torn down twice.
    if (std::exchange(IsDestroyed, true)) return;
    SetCollider(false);
    // Leaves the shared list while the object still exists, so later walks over that list no
    // longer meet it.
    std::erase(SpawnManager::LifeObjectList, this);
    if (Panel) Panel->ClearPanel();
    if (statUI) statUI->Disable(false);

    // Or the pool's particles would be destroyed with it.
    for (const auto& buff : buffList) buff->BuffParticle.Return();
    for (const Status& status : statusList) status.particleObject.Return();
    ClearTickEvent();

    // The model is an entity with an object of its own, so it is destroyed separately, and before
    // the unit that refers to it.
    Model->DestroyImmediate();
    GameEntity::DestroyImmediate();
}

}  // namespace game
