// At full mana Shieldron holds his guard for `SpecialStat` seconds, during which nothing harms him.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _512Shieldron : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("particleSkill", particleSkill);
    }

    // The guard follows hard on the blow that earned it.
    void IncreaseMana() override {
        LifeObjectMelee::IncreaseMana();
        if (IsManaFull) CurrentAttackCoolTime = 0.8f / AttackSpeed();
    }

    void StartSkillAction() override {
        LifeObjectMelee::StartSkillAction();
        PlaySound("Ingame_SuperHead_Skill_ShieldronStart");
    }

    void SkillMidPoint() override {
        LifeObjectMelee::SkillMidPoint();
        if (IsPlacement()) return;
        StopSkillAnimation();
        PlaySkillParticle();
        StartInvincible();
        PlaySound("Ingame_SuperHead_Skill_Shieldron");
        CallLater("StartSkillAnimation", SpecialStat, [this] { StartSkillAnimation(); });
    }

    void EndSkillAction() override {
        LifeObjectMelee::EndSkillAction();
        EndInvincible();
        StopSkillParticle();
    }

    // Or he would hold the pose through the cheering.
    void EndBattle() override { StartSkillAnimation(); }

    void Revive() override {
        LifeObjectMelee::Revive();
        CancelCall("StartSkillAnimation");
        StopSkillParticle();
    }

protected:
    // A stun does not break the guard.
    void OnStartStun() override {
        const bool isGuarding = isInSkillAction;
        LifeObjectMelee::OnStartStun();
        isInSkillAction = isGuarding;
    }

    void OnEndStun() override {
        const bool isGuarding = isInSkillAction;
        LifeObjectMelee::OnEndStun();
        isInSkillAction = isGuarding;
    }

private:
    void PlaySkillParticle() {
        Tween::Scale(particleSkill, 0.75f, 0.5f);
        particleSkill->Play();
    }

    void StopSkillParticle() {
        Tween::Scale(particleSkill, 0, 0.5f);
        particleSkill->Stop();
    }

    Ref<ParticleSystem> particleSkill;
};

REGISTER_COMPONENT(_512Shieldron);

}  // namespace game
