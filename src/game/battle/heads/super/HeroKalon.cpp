// Kalon, the first leader. At full mana he brings his weapon down on every enemy around him, for `SpecialStat` times
// his attack power.
#include "game/battle/heads/HeadKit.h"

namespace game {

class HeroKalon : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("skillTriggerCollider", skillTriggerCollider);
        bind.Field("prefabParticleSkillStart", prefabParticleSkillStart);
        bind.Field("prefabParticleSkillBody", prefabParticleSkillBody);
        bind.Field("prefabParticleSkillSpectrum", prefabParticleSkillSpectrum);
    }

    void StartSkillAction() override {
        LifeObjectMelee::StartSkillAction();
        PlaySound("Ingame_SuperHead_Skill_Kalon");
    }

    void SkillMidPoint() override {
        LifeObjectMelee::SkillMidPoint();
        skillTriggerCollider->HarmEnemies(attackPower * SpecialStat);
        prefabParticleSkillStart->Play();
        prefabParticleSkillBody->Play();
        prefabParticleSkillSpectrum->Play();
    }

private:
    Ref<TriggerCollider> skillTriggerCollider;
    Ref<ParticleSystem> prefabParticleSkillStart;
    Ref<ParticleSystem> prefabParticleSkillBody;
    Ref<ParticleSystem> prefabParticleSkillSpectrum;
};

REGISTER_COMPONENT(HeroKalon);

}  // namespace game
