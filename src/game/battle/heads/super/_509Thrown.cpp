/*
 * One flag, HasWeapon, paces the whole cycle. StepAttack runs while it is set; Strike picks the
 * bullet and starts the attack, AttackMidPoint sends the weapon off and clears the flag, and
 * ReturnWeapon sets it again. EndAttackAction puts the normal bullet back for the next attack.
 */
#include "game/battle/heads/super/_509Thrown.h"

#include "game/battle/units/projectiles/BulletThrown.h"

namespace game {

REGISTER_COMPONENT(_509Thrown);

void _509Thrown::Bind(Binder& bind) {
    LifeObjectRange::Bind(bind);
    bind.Field("HasWeapon", HasWeapon);
    bind.Required("prefabSkillBullet", prefabSkillBullet);
    bind.Action("ChangeToSkillBullet", &_509Thrown::ChangeToSkillBullet);
    bind.Action("ChangeToNormalBullet", &_509Thrown::ChangeToNormalBullet);
}

void _509Thrown::InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) {
    LifeObjectRange::InitHead(spawner, model);
    weaponTransform = ModelPart("WeaponTransform");
}

// Not even the cooldown runs while the weapon is away.
void _509Thrown::StepAttack() {
    if (HasWeapon) LifeObjectRange::StepAttack();
}

void _509Thrown::Strike() {
    CurrentAttackCoolTime = 0;
    if (IsManaFull) {
        PlayEffect("PrefabParticleThrownSkill", Position(), 0.5f);
        SetCurrentMana(0);
        ChangeToSkillBullet();
    }
    Attack();
}

// With no target he throws nothing and HasWeapon stays set, so StepAttack can go on to another
// try.
void _509Thrown::AttackMidPoint() {
    if (!focusTarget) return;
    LifeObjectBase::AttackMidPoint();
    if (isSkillBullet) {
        Fire<BulletThrown>(prefabSkillBullet, attackPower * SpecialStat, BuffAttackSpeed);
    } else {
        // Only normal throws earn mana; the skill throw starts the count afresh from zero.
        IncreaseMana();
        Fire<BulletThrown>(PrefabBullet, attackPower, BuffAttackSpeed);
    }
    HasWeapon = false;
    weaponTransform->SetLocalScale(0);
}

void _509Thrown::EndAttackAction() {
    LifeObjectRange::EndAttackAction();
    ChangeToNormalBullet();
}

void _509Thrown::ReturnWeapon() {
    HasWeapon = true;
    weaponTransform->SetLocalScale(1);
}

// The buff adds 0.8 when it starts and takes the same 0.8 off when it ends.
void _509Thrown::SpeedUp() {
    constexpr float gain = 0.8f;
    AddBuff({
        .StatusName = attackSpeedBuffName,
        .IsOverlapBuff = true,
        .ActionActivate = [this] { IncreaseBuffAttackSpeed(gain); },
        .ActionInActivate = [this] { IncreaseBuffAttackSpeed(-gain); },
    });
}

void _509Thrown::IncreaseBuffAttackSpeed(float amount) {
    BuffAttackSpeed += amount;
    SetAttackSpeed(AttackSpeed() + amount);
    CurrentAttackCoolTime = 0;
}

// A weapon still away counts as back, or StepAttack would stay shut after he revives.
void _509Thrown::Revive() {
    LifeObjectRange::Revive();
    ChangeToNormalBullet();
    ReturnWeapon();
}

}  // namespace game
