// The first boss. At full mana he opens up his flamethrower, which burns all in front of him in several gusts.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _1500StupidScout : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("triggerColliderSkillDamageZone", triggerColliderSkillDamageZone);
    }

    void StartSkillAction() override {
        LifeObjectMelee::StartSkillAction();
        PlaySound("Ingame_SuperDevil_Skill_ScoutFlame");
    }

    void SkillMidPoint() override {
        LifeObjectMelee::SkillMidPoint();
        triggerColliderSkillDamageZone->HarmEnemies(attackPower * 0.5f);
    }

private:
    Ref<TriggerCollider> triggerColliderSkillDamageZone;
};

REGISTER_COMPONENT(_1500StupidScout);

}  // namespace game
