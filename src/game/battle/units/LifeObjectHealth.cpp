// A unit's health and shield, its death, and its revivals.
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/battle/hud/bars/StatUI.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/economy/quest/QuestManager.h"

namespace game {

// A hit on a unit in placement or under invincibility is dropped whole, with no sound and no new
// lastCaster. Otherwise lastCaster is set before any health is lost, because DeadObject reads it
// to credit the kill.
void LifeObjectBase::DecreaseHealth(Ref<LifeObjectBase> caster, float damage) {
    if (IsPlacement() || IsInvincible) return;
    PlayHitSound();
    lastCaster = caster;
    const std::optional<float> harm = AbsorbWithShield(damage);
    // No value means the shield took everything; SetShield has already redrawn the unit's own bar
    // by then.
    if (!harm) return;

    HP = std::max(0.0f, HP - *harm);
    if (*harm > 0) ShowHit();
    RefreshHealthBars();
    if (HP <= 0) DeadObject(false);
}

void LifeObjectBase::PlayHitSound() {
    PlaySound(VisualRandom::Range(0, 2) == 0 ? "Ingame_Head_Common_Shot1" : "Ingame_Head_Common_Shot2");
}

// Returns the damage left for health, or nothing if the shield took it all. With a shield of 30, a
// hit of 50 empties it and returns 20; a hit of 20 leaves 10 and returns nothing, as does a hit of
// exactly 30.
std::optional<float> LifeObjectBase::AbsorbWithShield(float damage) {
    if (shield <= 0) return damage;
    const float rest = damage - shield;
    SetShield(std::max(0.0f, -rest));
    return rest > 0 ? std::optional(rest) : std::nullopt;
}

void LifeObjectBase::IncreaseHealth(Ref<LifeObjectBase>, float amount) {
    HP = std::min(OriginHP, HP + amount);
    RefreshHealthBars();
    // Matters for a negative amount, which lowers health past both shield and invincibility.
    if (HP <= 0) DeadObject(false);
}

void LifeObjectBase::SetShield(float value) {
    // Compares with the old value, so the status changes only when the shield crosses zero: going
    // from 30 to 10 leaves it alone.
    if (value > 0 && shield <= 0) AddStatus({.statusName = "Shield"});
    if (value <= 0 && shield > 0) RemoveStatus("Shield");
    shield = value;
    refreshStatBar();
}

void LifeObjectBase::refreshStatBar() {
    if (!statUI) return;
    const float manaRatio = ManaPool > 0 ? currentMana / ManaPool : 0;
    // With 90 of 100 health and a shield of 30 this passes 0.9, 0.3 and true, since 120 exceeds
    // the maximum.
    statUI->SetStatBar(HP / OriginHP, manaRatio, shield / OriginHP, OriginHP < HP + shield);
}

void LifeObjectBase::RefreshHealthBars() {
    refreshStatBar();
    SpawnManager::GetSpawnManager(IsEnemy)->RefreshTopHPBar();
}

void LifeObjectBase::StartInvincible() {
    IsInvincible = true;
    if (statUI) statUI->StartInvincible();
}

void LifeObjectBase::EndInvincible() {
    IsInvincible = false;
    if (statUI) statUI->EndInvincible();
}

void LifeObjectBase::StartUnTouchable(bool offNavMesh) {
    LeaveHoldersZones();
    if (offNavMesh) LeaveNavMesh();
    IsUntouchable = true;
    capsuleCollider->SetEnabled(false);
}

void LifeObjectBase::EndUnTouchable() {
    IsUntouchable = false;
    // A skill may end after its caster's death, and a corpse neither walks nor stops a shot.
    if (IsDead) return;
    UnObstaclize();
    capsuleCollider->SetEnabled(true);
}

void LifeObjectBase::DeadObject(bool isQuiet) {
    // Makes death happen once per life, even if a subscriber to the delegates below calls back in.
    if (IsDead) return;
    if (!isQuiet) {
        PlayDestroyParticle(1);
        PlaySound("Ingame_Dead");
    }
    animator->SetBool("dead", true);
    if (statUI) statUI->Disable(false);
    IsDead = true;
    IsUntouchable = IsInvincible = false;
    // Also stops the unit's routines, which run again only after MakeModelVisible.
    MakeModelInvisible();
    SetCollider(false);

    if (lastCaster && !lastCaster->IsEnemy && lastCaster->IsSuperHead) {
        QuestManager::SendQuestEvent(QuestEventPoint::GameEnemyHeadDeadBySuperHead);
    }
    ClearTickEvent();
    ExternalDeadDelegate.Raise();
    BaseDeadDelegate.Raise();
}

void LifeObjectBase::PlayDestroyParticle(float) {
    PlayEffect("PrefabParticleDead", Position(), 2.5f, TeamColor);
}

void LifeObjectBase::Revive() {
    ResetForLife(1);
}

// Takes a share, not a percentage: 0.3 brings a unit of 100 health back with 30. The collider
// comes last, since ResetForLife leaves the unit as an obstacle and SetCollider turns it back into
// a walking agent.
void LifeObjectBase::InGameRevive(float healthPercentage) {
    if (!IsDead) return;
    ResetForLife(healthPercentage);
    SetCollider(true);
}

void LifeObjectBase::ResetForLife(float healthShare) {
    ResetMeshColor();
    if (statUI) statUI->Enable();
    // Its routines take their first step here; with no target and no push, they do nothing that would need undoing.
    TotalExplosionForce = Vec3(0);
    focusTarget = FocusByNecron = nullptr;
    // With attack mode off, CanTakeTarget refuses, so a target search started by MakeModelVisible
    // finds nobody.
    IsInAttackMode = IsManaFull = false;
    MakeModelVisible();
    Model->RefreshModelOnStart();
    Model->EndSkill();

    ColliderFollowedList.clear();
    ClearBuff();
    ClearTickEvent();
    SetShield(0);
    SetCurrentMana(0);
    HP = OriginHP * healthShare;
    RefreshHealthBars();

    Obstaclize();
    isInAttackAction = isInSkillAction = false;
    OnEndStun();
    IsGhost = IsDead = IsUntouchable = IsInvincible = NoRevive = false;
    IsInAttackMode = true;

    PlaySpawn();
    for (const char* flag : {"dead", "move", "jump"}) animator->SetBool(flag, false);
    StartSkillAnimation();
    Model->ResetPosition();
    direciton = 1;
    t = 0;

    SetAttackSpeed(OriginAttackSpeed);
    attackPower = OriginAttackPower;
    SetMovementSpeed(OriginMovementSpeed);
    lastCaster = nullptr;
    // BaseDeadDelegate is not cleared here, so only subscribers to this one must sign up again for
    // the next life.
    ExternalDeadDelegate.Clear();
}

}  // namespace game
