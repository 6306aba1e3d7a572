// At full mana Capton hooks the best catch among the distant enemies, stuns it for `SpecialStat` seconds and lands it
// at his feet.
#include <limits>

#include "engine/render/LineRenderer.h"
#include "game/battle/heads/HeadKit.h"

namespace game {

class _514Capton : public LifeObjectMelee {
public:
    void Bind(Binder& bind) override {
        LifeObjectMelee::Bind(bind);
        bind.Field("skillLineRenderer", skillLineRenderer);
    }

    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectMelee::InitHead(spawner, model);
        transformFishingStart = ModelPart("TransformFishingStart");
        transformFishingEnd = ModelPart("TransformFishingEnd");
    }

    // A super head, or else the highest merge level; those close by count only when there is nobody farther.
    Ref<LifeObjectBase> FindSkillTarget() override {
        constexpr float closeBy = 5;
        const auto isEnemy = [this](const auto& unit) { return !IsAllyOf(unit) && !unit.IsDead; };
        const auto isFarEnemy = [&](const auto& unit) { return isEnemy(unit) && DistanceTo(unit) > closeBy; };
        const auto rank = [](const auto& unit) {
            return unit.IsSuperHead ? std::numeric_limits<int>::lowest() : -unit.MergeLevel;
        };
        const auto far = FindLowest(isFarEnemy, rank);
        return far ? far : FindLowest(isEnemy, rank);
    }

    void StartSkillAction() override {
        LifeObjectMelee::StartSkillAction();
        isFirstSkillAction = true;
        skillTarget = FindSkillTarget();
        if (!skillTarget) return;
        TurnToFace(skillTarget->Position(), 0.25f);
        PlaySound("Ingame_SuperHead_Skill_CaptonCasting");
    }

    // The clip calls it for the throw, and again for the pull.
    void SkillMidPoint() override {
        LifeObjectMelee::SkillMidPoint();
        const bool isThrow = std::exchange(isFirstSkillAction, false);
        if (!skillTarget || IsPlacement()) return;
        isThrow ? ThrowHook() : Pull();
    }

    void EndSkillAction() override {
        LifeObjectMelee::EndSkillAction();
        ShowHook(false);
    }

    void Revive() override {
        LifeObjectMelee::Revive();
        ShowHook(false);
    }

private:
    void ShowHook(bool isShown) {
        transformFishingEnd->SetActive(isShown);
        skillLineRenderer->enabled = isShown;
    }

    void ThrowHook() {
        PlayEffect("PrefabParticleCaptonSkill", Position(), 1);
        PlaySound("Ingame_SuperHead_Skill_CaptonHook");
        ShowHook(true);
        PayOut(0);
        transformFishingEnd->LookAt(skillTarget->Model->TransformHitPoint->Position());
        const auto payOut = [this](float share) { PayOut(share); };
        Tween::Sequence(this)
            .Append(Tween::Value(this, 0, 1, 0.2f, payOut))
            .Append(Tween::Value(this, 1, 1, 0.3f, payOut))
            .Append(Tween::Value(this, 1, 0, 0.2f, payOut));
    }

    // Puts the hook that share of the way to its catch.
    void PayOut(float share) {
        if (!skillTarget) return;
        const Vec3 hand = transformFishingStart->Position();
        const Vec3 hook = Lerp(hand, skillTarget->Model->TransformHitPoint->Position(), share);
        transformFishingEnd->SetPosition(hook);
        skillLineRenderer->points = {hand, hook};
        // One link to a unit of length.
        skillLineRenderer->textureScale.x = glm::distance(hand, hook);
    }

    void Pull() {
        const Vec3 deck = InsideWorld(Level(Position() + object->Forward() * 2.5f));
        skillTarget->Stun(SpecialStat);
        // Landing makes it forget where it was walking, or it would go back there though stunned.
        Tween::Jump(skillTarget, deck, 2.5f, 0.5f).OnComplete([caught = skillTarget, deck] {
            caught->NavMeshWarp(deck);
        });
    }

    Ref<LifeObjectBase> skillTarget;
    bool isFirstSkillAction = false;
    Ref<Object> transformFishingStart;
    Ref<Object> transformFishingEnd;
    Ref<LineRenderer> skillLineRenderer;
};

REGISTER_COMPONENT(_514Capton);

}  // namespace game
