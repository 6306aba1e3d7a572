// A boss who makes his greatsword blaze before he brings it down.
#include "game/battle/heads/boss/HeavyHitter.h"

namespace game {

class _1502PlatoonLeader : public HeavyHitter {
public:
    void Bind(Binder& bind) override {
        HeavyHitter::Bind(bind);
        bind.Field("particleSkill1", particleSkill1);
        bind.Field("particleSkill2", particleSkill2);
    }

    void StartSkillAction() override {
        HeavyHitter::StartSkillAction();
        particleSkill1->Play();
        particleSkill2->Play();
        PlaySound("Ingame_SuperDevil_Skill_PlatoonSword");
    }

private:
    Ref<ParticleSystem> particleSkill1;
    Ref<ParticleSystem> particleSkill2;
};

REGISTER_COMPONENT(_1502PlatoonLeader);

}  // namespace game
