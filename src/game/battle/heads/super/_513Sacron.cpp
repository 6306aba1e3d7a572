// At full mana Sacron takes the soul of his lowest ally. Each one heals him, and adds `SpecialStat` of his attack power
// for the round.
#include "game/battle/heads/HeadKit.h"

namespace game {

// StartSkillAction chooses the victim, SkillMidPoint kills it and freezes his pose, and Absorb,
// called when the souls' tween completes, lets the pose go and gives him the gains.
class _513Sacron : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("particleSacronSkillReady", particleSacronSkillReady);
    }

    Ref<LifeObjectBase> FindSkillTarget() override {
        return FindLowest([this](const auto& unit) { return IsAllyOf(unit) && !unit.IsSuperHead && !unit.IsDead; },
                          [](const auto& unit) { return unit.MergeLevel; });
    }

    void StartSkillAction() override {
        LifeObjectMelee::StartSkillAction();
        // The choice is kept for SkillMidPoint, which does not look for another victim if there is
        // none.
        skillTargetHead = FindSkillTarget();
        if (!skillTargetHead) return;
        skillTargetHead->TweenMeshRed();
        TurnToFace(skillTargetHead->Position(), 0.25f);
    }

    void SkillMidPoint() override {
        LifeObjectMelee::SkillMidPoint();
        if (!skillTargetHead || IsPlacement()) return;
        // The place is noted before the kill, since the effect and the souls both start from it.
        const Vec3 altar = skillTargetHead->Position();
        particleSacronSkillReady->Play();
        PlayEffect("PrefabParticleSacronSkillTarget", altar, 4);
        ShakeCamera(1);
        skillTargetHead->DeadObject(false);
        PlaySound("Ingame_SuperHead_Skill_SacronExecute");
        StopSkillAnimation();
        DrawSouls(altar);
    }

private:
    // They scatter, and then fly to him; he takes them when that flight has all but arrived.
    void DrawSouls(Vec3 altar) {
        constexpr int souls = 10;
        const auto stray = [] { return VisualRandom::Range(-2.75f, 2.75f); };
        const Tween flight = Tween::Sequence(this);
        for (int i = 0; i < souls; ++i) {
            const auto soul = PlayEffect("PrefabParticleSacronSoul", altar, 1);
            flight.Insert(0, Tween::Move(soul, altar + Vec3{stray(), stray(), stray()}, 0.5f).Ease(Ease::OutQuart));
            // His position is read now, so the souls head for where he stood when they were
            // released.
            flight.Insert(0.5f, Tween::Move(soul, Position() + Up, 1).Ease(Ease::OutQuart));
        }
        // The moves end at 1.5 seconds, and the negative interval brings completion forward to 1.
        // Half of the second flight has then run, which under OutQuart is 1 - 0.5^4, or about 94%
        // of the way.
        flight.Interval(-0.5f).OnComplete([this] { Absorb(); });
    }

    void Absorb() {
        // This comes before the check, so the frozen animation resumes even when he gains nothing.
        StartSkillAnimation();
        if (IsDead || IsPlacement()) return;
        PlaySound("Ingame_SuperHead_Skill_SacronAbsorb");
        PlayEffect("PrefabParticleSacronBuff", Position(), 1);
        // The gain is a share of the original attack power, so earlier souls do not swell later
        // ones.
        AddBuff(AttackPowerBuff(this, OriginAttackPower * SpecialStat));
        IncreaseHealth(this, OriginHP * 0.3f);
    }

    Ref<LifeObjectBase> skillTargetHead;
    Ref<ParticleSystem> particleSacronSkillReady;
};

REGISTER_COMPONENT(_513Sacron);

}  // namespace game
