// At full mana Holon gives a shield of `SpecialStat` points to whoever on his side is worst off, be it himself.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _508Holon : public LifeObjectRange {
public:
    Ref<LifeObjectBase> FindSkillTarget() override {
        return FindLowest([this](const auto& unit) { return IsAllyOf(unit) && unit.IsTouchable(); },
                          [](const auto& unit) { return (unit.Shield() + unit.HP) / unit.OriginHP; }, 100);
    }

    void StartSkillAction() override {
        LifeObjectRange::StartSkillAction();
        if (const auto weakest = FindSkillTarget()) skillTarget = weakest;
        if (skillTarget && skillTarget != this) TurnToFace(skillTarget->Position(), 0.3f);
    }

    void SkillMidPoint() override {
        LifeObjectRange::SkillMidPoint();
        PlaySound("Ingame_SuperHead_Skill_HolonStart");
        if (!skillTarget || skillTarget->IsDead) skillTarget = FindSkillTarget();
        if (!skillTarget) return;
        PlayEffect("SkillBulletHitHolon", skillTarget->Position(), 1);
        skillTarget->IncreaseShield(SpecialStat);
    }

private:
    Ref<LifeObjectBase> skillTarget;
};

REGISTER_COMPONENT(_508Holon);

}  // namespace game
