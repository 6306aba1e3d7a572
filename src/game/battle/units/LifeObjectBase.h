// A unit: one head standing on one side's board. It finds a target, walks up to it, attacks on its model's animation
// events, gains mana, casts its skill, and is hurt, healed, buffed, killed and revived. The kinds (melee, range,
// priest) say what "in reach" means and what an attack does; head classes add their own rule on top of a kind.
//
// A hit can end the whole battle before it returns, so loops that harm walk a snapshot (`UnitList`).
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/Tween.h"
#include "game/battle/units/GameEntity.h"
#include "game/battle/units/effects/Buff.h"
#include "game/battle/units/effects/Status.h"
#include "game/battle/units/effects/TickEvent.h"
#include "game/data/player/Region.h"
#include "game/data/tables/JumpType.h"

namespace engine {
class Animator;
class Collider;
class NavAgent;
class NavObstacle;
}  // namespace engine

namespace game {

class Head;
class LifeObjectBase;
class LifeObjectModel;
class Panel;
class SpawnManager;
class StatUI;
class StunObject;
class TriggerColliderController;

using UnitList = std::vector<Ref<LifeObjectBase>>;

class LifeObjectBase : public GameEntity {
public:
    static constexpr int MaxMergeLevel = 8;

    void Bind(Binder& bind) override;
    std::string GetDebugText() const override;

    // ---- Spawning and the round (LifeObjectBase.cpp)

    // The spawner calls these three in this order; `MergeLevel` is set between the first two.
    virtual void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model);
    // Also runs whenever the model is shown again.
    virtual void StartCorutines();
    void SetStat(const Head& head, int power, int cardClass, Region region, bool refreshUI);

    void SetBalanceFactor(float factor);
    void RefreshStatUI();
    void AllocatePanel(Ref<game::Panel> panel) { Panel = panel; }
    int PowerLevel() const { return powerLevel; }
    int ClassLevel() const { return classLevel; }

    // True asks for the fight to start two seconds later.
    virtual bool StartWave() { return false; }
    virtual void EndBattle() {}
    virtual void ChangeTeam(bool isEnemy);
    void PlayCheer();
    void PlaySpawn();
    void DestroyImmediate() override;

    // ---- Who is who, and searches over both sides in order of spawning (LifeObjectTargeting.cpp)

    bool IsAllyOf(const LifeObjectBase& other) const { return IsEnemy == other.IsEnemy; }
    bool IsTouchable() const { return !IsDead && !IsUntouchable; }
    bool IsInjured() const { return HP < OriginHP; }
    bool IsTouchableEnemy(const LifeObjectBase& other) const { return !IsAllyOf(other) && other.IsTouchable(); }
    bool IsValidEnemy(const LifeObjectBase& other) const { return IsTouchableEnemy(other) && !other.IsGhost; }
    bool IsValidAlly(const LifeObjectBase& other) const {
        return &other != this && IsAllyOf(other) && other.IsTouchable();
    }
    float DistanceTo(const GameEntity& other) const { return glm::distance(Position(), other.Position()); }
    // Level, and of length 1.
    Vec3 DirectionTo(const GameEntity& other) const;

    // Tests and scores take a `LifeObjectBase&`. Dead units are offered too.
    template <class Test>
    static UnitList FindAll(Test test) {
        UnitList found;
        for (const auto& unit : AllUnits()) {
            if (unit && test(*unit)) found.push_back(unit);
        }
        return found;
    }
    // Only scores below `limit` count, and the first of equals wins. Negate the score to find the highest.
    template <class Test, class Score>
    static Ref<LifeObjectBase> FindLowest(Test test, Score score, float limit = std::numeric_limits<float>::max()) {
        Ref<LifeObjectBase> best;
        for (const auto& unit : AllUnits()) {
            if (!unit || !test(*unit)) continue;
            if (const auto value = static_cast<float>(score(*unit)); value < limit) {
                best = unit;
                limit = value;
            }
        }
        return best;
    }
    template <class Test>
    static Ref<LifeObjectBase> FindNearestTo(Vec3 point, Test test) {
        const auto distance = [&](const LifeObjectBase& unit) { return SquaredLength(unit.Position() - point); };
        return FindLowest(test, distance, squaredSightRange);
    }
    template <class Test>
    Ref<LifeObjectBase> FindNearest(Test test) const {
        return FindNearestTo(Position(), test);
    }
    // The units of this side and head number, this one and the dead included.
    UnitList FindNamesakes() const;

    // The next target, which for a priest is an ally.
    virtual Ref<LifeObjectBase> FindClosestEnemy();
    void RefreshTargetEnemy();

    // ---- Walking, jumping and being pushed (LifeObjectMovement.cpp)

    // Stand still as an obstacle to others; walk again.
    void Obstaclize();
    void UnObstaclize();
    void SetNavMeshDestination(Vec3 position);
    void NavMeshWarp(Vec3 position);
    Ref<NavAgent> GetNavMeshAgent() const { return NavMeshAgent; }
    float MovementSpeed() const { return movementSpeed; }
    void SetMovementSpeed(float value);
    // Takes up the hop at the model's present height.
    void SetCurrentT();

    void SetJumpPosition(Vec3 position);
    void Jump();
    void ReturnToPanel();
    void AddExplosionForce(Vec3 origin, float force);

    // ---- Attacks, skills and mana (LifeObjectAttack.cpp)

    virtual void Attack();
    virtual void StartSkillAction();
    // The events of the model's clips.
    virtual void StartAttackAction();
    virtual void AttackMidPoint();
    virtual void EndAttackAction();
    virtual void SkillMidPoint();
    virtual void EndSkillAction();

    // A head whose template sets `isSkillNonTarget` overrides one of these.
    virtual bool CheckHasSkillTarget();
    virtual Ref<LifeObjectBase> FindSkillTarget();

    float AttackSpeed() const { return attackSpeed; }
    // Also makes the next attack ready.
    void SetAttackSpeed(float value);
    // The Stop calls freeze the pose.
    void StartAttackAnimation();
    void StopAttackAnimation();
    void StartSkillAnimation();
    void StopSkillAnimation();

    float CurrentMana() const { return currentMana; }
    void SetCurrentMana(float value);
    virtual void IncreaseMana();
    void DecreaseMana(float amount);

    // ---- Health, death and revival (LifeObjectHealth.cpp)

    virtual void DecreaseHealth(Ref<LifeObjectBase> caster, float damage);
    virtual void IncreaseHealth(Ref<LifeObjectBase> caster, float amount);
    float Shield() const { return shield; }
    void SetShield(float value);
    void IncreaseShield(float amount) { SetShield(shield + amount); }

    void StartInvincible();
    void EndInvincible();
    void StartUnTouchable(bool offNavMesh);
    void EndUnTouchable();

    virtual void DeadObject(bool isQuiet);
    void PlayDestroyParticle(float scale) override;
    // Between rounds; during a fight, and only for the dead.
    virtual void Revive();
    virtual void InGameRevive(float healthPercentage);

    // ---- The unit's look (LifeObjectLook.cpp)

    // Its routines stop while it is invisible.
    void MakeModelVisible();
    void MakeModelInvisible();
    void PlayDisableParticle();
    void PlayEnableParticle();
    void TweenMeshRed();
    void EnableGhost();
    void DisableGhost();
    void StartPuppetTweenMeshPurple();
    void EndPuppetTweenMeshPurple();

    // ---- Buffs, ticks, statuses and stuns (LifeObjectEffects.cpp)

    // Answers the buff as applied, or nothing when a namesake refuses it.
    std::shared_ptr<const Buff> AddBuff(Buff buff);
    // Takes the oldest of that name.
    void RemoveBuff(std::string_view name);
    // Takes that very buff, if the unit still carries it, and none of its namesakes.
    void RemoveBuff(const std::shared_ptr<const Buff>& buff);
    void ClearBuff();
    int CountBuffs(std::string_view name) const;
    bool HasEffects() const { return !buffList.empty() || !tickList.empty() || !statusList.empty(); }
    // Answers the tick that now runs: the new one, or its namesake when it does not stack.
    std::shared_ptr<TickEvent> AddTick(TickEvent tick);
    // Takes that very tick, and none of its namesakes.
    void RemoveTick(const std::shared_ptr<TickEvent>& tick);
    void ClearTickEvent();
    void AddStatus(Status status);
    void RemoveStatus(std::string_view name);
    void Stun(float seconds);

    // ---- Trigger zones (LifeObjectZones.cpp)

    // Switches the body, the zones and the navigation agent.
    void SetCollider(bool value);
    // Notes that one of that unit's zones holds this one.
    void ColliderFollowed(Ref<LifeObjectBase> holder);
    // This unit's zones forget that one.
    void ColliderUnFollow(Ref<LifeObjectBase> unit);
    // From the zones whose template sets `callParentTriggerFunction`.
    virtual void TriggerEnter(Ref<LifeObjectBase>) {}
    virtual void TriggerExit(Ref<LifeObjectBase>) {}

    // Who it is; set by the spawner.
    bool IsEnemy = false;
    bool IsSuperHead = false;
    bool IsSummoned = false;
    int MergeLevel = 0;
    Color TeamColor = Color::Clear();
    Ref<game::Panel> Panel;
    Ref<LifeObjectModel> Model;
    Ref<StatUI> statUI;

    // Its stats. The origins are those before buffs.
    float HP = 0;
    float OriginHP = 0;
    float attackPower = 10;
    float OriginAttackPower = 0;
    float OriginAttackSpeed = 0;
    float OriginMovementSpeed = 0;
    float SpecialStat = 0;
    float ManaPool = 100;
    float TargetRecognitionRange = 10;
    bool HasOfficialAttackSpeed = false;
    bool IsJump = false;
    game::JumpType JumpType = game::JumpType::None;

    // Its state in the fight.
    Ref<LifeObjectBase> focusTarget;
    // The reviving head that has claimed this dead unit.
    Ref<LifeObjectBase> FocusByNecron;
    // Seconds since the last attack.
    float CurrentAttackCoolTime = 0;
    bool IsManaFull = false;
    bool IsMoving = false;
    bool IsInAttackMode = true;
    bool isInAttackAction = false;
    bool isInSkillAction = false;
    bool isInStun = false;
    bool IsGhost = false;
    bool IsUntouchable = false;
    bool IsInvincible = false;
    bool NoRevive = false;
    bool IsJumpAvailable = false;
    Vec3 jumpPosition{0};

    // Raised at its death, and emptied at every revival.
    Event<> ExternalDeadDelegate;
    // Holds what vanishes with the unit, the particles of its effects among them.
    Ref<Object> TransformDisableOnDead;

protected:
    void OnCreated() override;
    virtual void onSetStat(const Head& head, int power, int cardClass, Region region);

    // The routines that StartCorutines starts under their own names. Outside stuns and the placement phase each of the
    // last three takes its Step once a frame, so a head usually overrides only that.
    virtual Routine EnumRefreshTargetEnemy();
    Routine EnumCheckMove();
    virtual Routine EnumRotateToFire();
    virtual Routine EnumMoveTowardTarget();
    virtual Routine EnumAttack();

    // Turns toward the target and keeps `isFocusDone`.
    virtual void StepTurn();
    // Walks toward a target that it cannot reach yet.
    virtual void StepWalk();
    // Counts the cooldown and, unless busy or casting an untargeted skill, engages the target.
    virtual void StepAttack();
    // With a target in reach: stands, and strikes when ready.
    virtual void EngageTarget();
    // These two need a target.
    virtual bool IsTargetInReach() const;
    virtual bool IsReadyToStrike() const;
    // Starts the cooldown, and the attack or the targeted skill that takes its place.
    virtual void Strike();
    bool TryUntargetedSkill();

    // Neither stunned nor in the placement phase.
    bool CanAct() const;
    bool IsActing() const { return isInAttackAction || isInSkillAction; }
    // False in the placement phase and in mid-jump.
    bool CanTakeTarget() const;
    bool IsCooledDown() const { return CurrentAttackCoolTime >= 1 / attackSpeed; }
    bool IsFacingTarget(float toleranceDegrees) const;
    // One frame's worth.
    void TurnTowardTarget();
    void WalkToTarget();
    void StopWalking() { SetNavMeshDestination(Position()); }
    // A short tween that turns it to face a point.
    void TurnToFace(Vec3 point, float seconds);

    // The node of that name in its model, which must have it.
    Ref<Object> ModelPart(std::string_view name) const;
    // A unit of this side, off the board, at this unit's power and class levels.
    Ref<LifeObjectBase> Summon(const Head& head, Vec3 position, int mergeLevel) const;

    virtual void PlayHitSound();
    // Answers the part of a hit that gets past the shield; nothing when it all stops there.
    std::optional<float> AbsorbWithShield(float damage);
    void ShowHit();
    void refreshStatBar();

    virtual void OnStartStun();
    virtual void OnEndStun();

    // Set by the template.
    bool isSkillNonTarget = false;
    // Whether it goes on turning during its attacks and skills.
    bool turnsWhileActing = false;
    float refreshTargetInterval = 0.5f;
    float turnSpeedToFire = 999;

    bool isFocusDone = false;
    int powerLevel = 0;
    int classLevel = 0;
    Ref<LifeObjectBase> lastCaster;
    // Raised last at every death; the check for an emptied side subscribes in InitHead.
    Event<> BaseDeadDelegate;
    Ref<Animator> animator;
    Ref<TriggerColliderController> triggerColliderController;

private:
    // Parked units lie beyond it.
    static constexpr float squaredSightRange = 9999;
    static constexpr float MinSpeed = 0.1f;

    static const UnitList& AllUnits();

    Routine MoveY();
    Routine JumpY();
    Routine EnumExplosionForce();
    bool AdvanceHop();
    void Land();
    void LeaveNavMesh();

    void RefreshHealthBars();
    void ResetForLife(float healthShare);
    void ResetMeshColor();
    void TweenToCurrentColor(float seconds);

    Routine EnumTickEventTimer();
    Routine EnumStun();
    void CheckTickEventList();
    void ResetTickEvent();

    void LeaveHoldersZones();

    Ref<NavAgent> NavMeshAgent;
    Ref<NavObstacle> NavMeshObstacle;
    Ref<Collider> capsuleCollider;
    Ref<StunObject> stunObject;
    UnitList ColliderFollowedList;

    // The pooled effect that announces its skill; empty for none.
    std::string PrefabSkillEffect;
    std::string attackSound;
    bool playAttackSoundOnStartAttackAction = false;
    bool playAttackSoundOnMidAttackAction = false;

    float attackSpeed = 1;
    float attackAnimationTime = 0;
    float currentMana = 0;
    float shield = 0;
    Color currentColor = Color::White();
    Tween colorTween;

    // The hop: `t` swings up and down, and speed and height follow it from MinSpeed to MinSpeed + MaxSpeed.
    float movementSpeed = 3.5f;
    float MaxSpeed = 10;
    float t = 0;
    int direciton = 1;
    Vec3 previousPosition{0};
    Vec3 TotalExplosionForce{0};

    std::vector<std::shared_ptr<Buff>> buffList;
    std::vector<std::shared_ptr<TickEvent>> tickList;
    std::vector<Status> statusList;
    float tickTimer = 0;
    float stunnedTime = 0;
    float stunTime = 0;
};

}  // namespace game
