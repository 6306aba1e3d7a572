// At full mana Dolon charges through the enemy line, to behind the farthest enemy. Nothing can touch him on the way,
// and whoever he passes is stunned for `SpecialStat` seconds.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _502Dolon : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("transformSkillBody", transformSkillBody);
        bind.Field("transformSkillWeapon", transformSkillWeapon);
        bind.Field("particleSkillSpectrum", particleSkillSpectrum);
    }

    Ref<LifeObjectBase> FindSkillTarget() override {
        return FindLowest([this](const auto& unit) { return IsTouchableEnemy(unit); },
                          [this](const auto& unit) { return -DistanceTo(unit); }, 0);
    }

    void StartSkillAction() override {
        LifeObjectMelee::StartSkillAction();
        PlaySound("Ingame_SuperHead_Skill_Dolon");
        const auto target = FindSkillTarget();
        isFirst = static_cast<bool>(target);
        if (!target) return;

        constexpr float overshoot = 3;
        targetPos = InsideWorld(target->Position() + DirectionTo(*target) * overshoot);
        TurnToFace(targetPos, 0.25f);
        SetCurrentMana(0);
        StartUnTouchable(true);
    }

    // The clip calls it as he sets off, and again as he skids to a halt.
    void SkillMidPoint() override {
        if (std::exchange(isFirst, false)) return Charge();
        PlayEffect("PrefabParticleDolonSkillBody", *transformSkillBody, 1);
        PlayEffect("PrefabParticleDolonSkillWeapon", *transformSkillWeapon, 1);
    }

    void EndSkillAction() override {
        LifeObjectMelee::EndSkillAction();
        particleSkillSpectrum->Stop();
        IsInAttackMode = true;
        if (!IsPlacement()) EndUnTouchable();
    }

    void TriggerEnter(Ref<LifeObjectBase> other) override {
        if (isInSkillAction && !IsAllyOf(*other)) other->Stun(SpecialStat);
    }

    void Revive() override {
        LifeObjectMelee::Revive();
        particleSkillSpectrum->Stop();
    }

private:
    void Charge() {
        if (IsPlacement()) return;
        for (const auto& enemy : HitZone().Enemies()) enemy->Stun(SpecialStat);
        IsInAttackMode = false;
        Tween::Move(this, targetPos, 0.2f);
        particleSkillSpectrum->Play();
    }

    Ref<Object> transformSkillBody;
    Ref<Object> transformSkillWeapon;
    Ref<ParticleSystem> particleSkillSpectrum;
    Vec3 targetPos{0};
    bool isFirst = false;
};

REGISTER_COMPONENT(_502Dolon);

}  // namespace game
