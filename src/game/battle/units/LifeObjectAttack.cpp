// A unit's attack cycle, its skill and its mana.
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "game/battle/heads/ordinary/_208FanaticismHead.h"
#include "game/battle/hud/bars/StatUI.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/tables/Head.h"

namespace game {

// Has no end of its own; StopAllRoutines ends it. The cooldown is counted inside StepAttack, so it
// stands still during stuns and placement.
Routine LifeObjectBase::EnumAttack() {
    while (true) {
        if (CanAct()) StepAttack();
        co_await NextFrame();
    }
}

void LifeObjectBase::StepAttack() {
    CurrentAttackCoolTime += Time::Delta();
    // The order matters: a running action blocks everything, an untargeted skill goes first
    // because it needs no `focusTarget`, and only then is the target engaged.
    if (!IsActing() && !TryUntargetedSkill() && focusTarget) EngageTarget();
}

// CheckHasSkillTarget comes last because its default ends in the throw of FindSkillTarget; the
// flag before it keeps heads with targeted skills away from that.
bool LifeObjectBase::TryUntargetedSkill() {
    if (!IsManaFull || !isSkillNonTarget || !CheckHasSkillTarget()) return false;
    CurrentAttackCoolTime = 0;
    StartSkillAction();
    return true;
}

void LifeObjectBase::EngageTarget() {
    if (!IsTargetInReach()) return;
    // Stands still even while the cooldown runs, not just for the strike.
    Obstaclize();
    if (IsReadyToStrike()) Strike();
}

bool LifeObjectBase::IsReadyToStrike() const {
    return IsInAttackMode && IsCooledDown() && isFocusDone;
}

void LifeObjectBase::Strike() {
    // `isInAttackAction` is raised only by StartAttackAction, so until then this reset is what
    // holds back a second strike.
    CurrentAttackCoolTime = 0;
    if (IsManaFull && !isSkillNonTarget) {
        StartSkillAction();
    } else {
        Attack();
    }
}

void LifeObjectBase::Attack() {
    Obstaclize();
    animator->SetTrigger("attack");
    if (playAttackSoundOnStartAttackAction && !attackSound.empty()) PlaySound(attackSound);
}

void LifeObjectBase::StartAttackAction() {
    isInAttackAction = true;
}

void LifeObjectBase::AttackMidPoint() {
    if (playAttackSoundOnMidAttackAction && !attackSound.empty()) PlaySound(attackSound);
}

void LifeObjectBase::EndAttackAction() {
    isInAttackAction = false;
    // Picks a target anew after each finished attack.
    RefreshTargetEnemy();
}

void LifeObjectBase::StartSkillAction() {
    Obstaclize();
    if (!PrefabSkillEffect.empty()) PlayEffect(PrefabSkillEffect, Position(), 1);
    // Raised here and not by a clip event, so IsActing holds from this very call.
    isInSkillAction = true;
    animator->SetTrigger("skill");
}

void LifeObjectBase::SkillMidPoint() {
    Model->ActivateSkillParticle();
    // Mana is spent here, not at the start, so a cast cut short earlier keeps it.
    SetCurrentMana(0);
}

void LifeObjectBase::EndSkillAction() {
    isInSkillAction = false;
    Model->EndSkill();
}

bool LifeObjectBase::CheckHasSkillTarget() {
    return static_cast<bool>(FindSkillTarget());
}

Ref<LifeObjectBase> LifeObjectBase::FindSkillTarget() {
    throw std::logic_error("심각한 버그 : " + EntityName + "의 FindSkillTarget이 구현되지 않았습니다.");
}

// A value of 2 means two attacks a second: the cooldown is set to 0.5, just what IsCooledDown asks
// for. A clip of 0.8 seconds then plays at 1.6 times its speed and takes 0.5; at a value of 1 the
// product 0.8 is raised to 1. The value must be above zero, as it divides.
void LifeObjectBase::SetAttackSpeed(float value) {
    attackSpeed = value;
    CurrentAttackCoolTime = 1 / value;
    // The clip is hurried to fit between two attacks, but never slowed.
    animator->SetFloat("attackSpeed", std::max(attackAnimationTime * value, 1.0f));
}

void LifeObjectBase::StartAttackAnimation() {
    SetAttackSpeed(attackSpeed);
}

void LifeObjectBase::StopAttackAnimation() {
    animator->SetFloat("attackSpeed", 0);
}

void LifeObjectBase::StartSkillAnimation() {
    animator->SetFloat("skillSpeed", 1);
}

void LifeObjectBase::StopSkillAnimation() {
    animator->SetFloat("skillSpeed", 0);
}

// With a pool of 100, a value of 105 is stored as 100 and counts as full. Without a pool the mana
// stays as it is and only the bar is refreshed.
void LifeObjectBase::SetCurrentMana(float value) {
    if (ManaPool > 0) {
        currentMana = std::min(value, ManaPool);
        IsManaFull = value >= ManaPool;
        if (IsManaFull && statUI) statUI->FlashCircleMana();
    }
    refreshStatBar();
}

void LifeObjectBase::IncreaseMana() {
    SetCurrentMana(currentMana + HeadDataManager::ManaGainFormAttack);
    // FindAll offers the dead too, hence the last test. A unit with this index also finds itself.
    const auto isFanatic = [this](const auto& unit) { return unit.Index == 208 && IsAllyOf(unit) && !unit.IsDead; };
    for (const auto& fanatic : FindAll(isFanatic)) {
        fanatic.As<_208FanaticismHead>()->PlayGenerateMana();
        // Reads `currentMana` afresh each time, so two such units with a SpecialStat of 5 add 10.
        SetCurrentMana(currentMana + fanatic->SpecialStat);
    }
}

void LifeObjectBase::DecreaseMana(float amount) {
    if (isInSkillAction) return;
    PlayEffect("PrefabParticleThiefManaburn", Position(), 1);
    SetCurrentMana(currentMana - amount);
}

}  // namespace game
