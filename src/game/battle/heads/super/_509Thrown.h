// Thrown has one weapon, and waits for it to come back before he throws again. At full mana the throw does
// `SpecialStat` times the damage, and catching that one makes him faster for the rest of the round.
#pragma once

#include "game/battle/heads/HeadKit.h"

namespace game {

class _509Thrown : public LifeObjectRange {
public:
    void Bind(Binder& bind) override;
    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override;
    void AttackMidPoint() override;
    void EndAttackAction() override;
    void Revive() override;

    // His returning weapons call these.
    void ReturnWeapon();
    void SpeedUp();

protected:
    void StepAttack() override;
    void Strike() override;

private:
    // Which weapon the next throw sends.
    void ChangeToSkillBullet() { isSkillBullet = true; }
    void ChangeToNormalBullet() { isSkillBullet = false; }
    void IncreaseBuffAttackSpeed(float amount);

    Template prefabSkillBullet;
    Ref<Object> weaponTransform;
    bool HasWeapon = true;
    bool isSkillBullet = false;
    // The speed gained from catches, which his throws gain too.
    float BuffAttackSpeed = 0;
};

}  // namespace game
