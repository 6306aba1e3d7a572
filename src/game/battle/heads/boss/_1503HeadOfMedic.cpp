// A boss whose skill has two beats: his tail swallows his target whole, and then he shares the meal out as healing.
#include "game/battle/heads/HeadKit.h"
#include "game/battle/stage/pools/ParticleManager.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

class _1503HeadOfMedic : public LifeObjectRange {
public:
    void Bind(Binder& bind) override {
        LifeObjectRange::Bind(bind);
        bind.Field("particleAttackVamp", particleAttackVamp);
        bind.Field("particleSkillVamp", particleSkillVamp);
        bind.Field("particleStartSkill", particleStartSkill);
        bind.Field("particleSkillAura", particleSkillAura);
    }

    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectRange::InitHead(spawner, model);
        transformTailEnd = ModelPart("TransformTailEnd");
    }

    // The target may have fallen, or the fight ended, while he wound up.
    Ref<LifeObjectBase> FindSkillTarget() override {
        return focusTarget && !focusTarget->IsDead && !IsPlacement() ? focusTarget : nullptr;
    }

    // A stun between the two beats ends the skill, so every skill begins with the swallow.
    void StartSkillAction() override {
        LifeObjectRange::StartSkillAction();
        skillFirst = true;
        particleStartSkill->Play();
        PlaySound("Ingame_SuperDevil_Skill_Medic");
    }

    void SkillMidPoint() override {
        LifeObjectRange::SkillMidPoint();
        skillFirst ? Swallow() : Heal();
    }

    void IncreaseHealth(Ref<LifeObjectBase> caster, float amount) override {
        LifeObjectRange::IncreaseHealth(caster, amount);
        if (caster.Get() == this) particleAttackVamp->Play();
    }

    void EndBattle() override { HideVictim(); }

    void DeadObject(bool isQuiet) override {
        HideVictim();
        LifeObjectRange::DeadObject(isQuiet);
    }

private:
    static constexpr float flightTime = 1.8f;
    static constexpr float flightArc = 5;
    static constexpr float healRange = 8;
    static constexpr float healShare = 0.3f;

    void Swallow() {
        ShakeCamera(1);
        const Ref<LifeObjectBase> victim = FindSkillTarget();
        if (!victim) return;
        skillFirst = false;
        DrawIn(*victim);
        PlayEffect("PrefabParticleHeadOfMedicSKillHit", victim->Position(), 1);
        // Last, as this death may end the fight.
        victim->NoRevive = true;
        victim->DeadObject(false);
    }

    // What flies into the tail is a copy, since the victim's own model has to come back next round.
    void DrawIn(const LifeObjectBase& victim) {
        const Head& head = *LocalDataBase::instance->FindHead(victim.Index);
        const auto copy = head.PrefabModel.Instantiate<LifeObjectModel>(object);
        copy->SetColor(victim.TeamColor);
        tempModel = copy->object;
        tempModel->name = "tempModel";
        tempModel->Find("Shadow")->Hide();
        const Vec3 from = victim.Position();
        const Vec3 to = transformTailEnd->Position();
        tempModel->SetPosition(from);
        tempModel->SetRotation(victim.object->Rotation());
        Tween::Curve(tempModel, from + Up * flightArc, to + Up * flightArc, to, flightTime).Ease(Ease::InOutSine);
        Tween::Scale(tempModel, 0, flightTime).Ease(Ease::InBack);
        ParticleManager::instance->PlayParticle("PrefabParticleHeadOfMedicSkillAura", tempModel, from, 3);
    }

    void Heal() {
        skillFirst = true;
        HideVictim();
        particleSkillAura->Play();
        particleSkillVamp->Play();
        const auto isPatient = [this](const auto& unit) { return IsValidAlly(unit) && DistanceTo(unit) <= healRange; };
        for (const auto& ally : FindAll(isPatient)) {
            ally->IncreaseHealth(this, ally->OriginHP * healShare);
            PlayEffect("PrefabParticleHeadOfMedicHeal", ally->Position(), 2);
        }
        IncreaseHealth(this, OriginHP * healShare);
    }

    void HideVictim() {
        if (tempModel) tempModel->Hide();
    }

    Ref<ParticleSystem> particleAttackVamp;
    Ref<ParticleSystem> particleSkillVamp;
    Ref<ParticleSystem> particleStartSkill;
    Ref<ParticleSystem> particleSkillAura;
    Ref<Object> transformTailEnd;
    Ref<Object> tempModel;
    bool skillFirst = true;
};

REGISTER_COMPONENT(_1503HeadOfMedic);

}  // namespace game
