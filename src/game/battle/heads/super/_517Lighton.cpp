// At full mana Lighton's bolt leaps through every enemy, nearest first, for `SpecialStat` times his attack power.
#include "engine/render/LineRenderer.h"
#include "game/battle/heads/HeadKit.h"

namespace game {

// SkillMidPoint builds one tween sequence for the whole bolt: a rest, then for each victim a new
// point, a stretch towards it and a hit, and last a fade. The line's points are the state these
// steps share, so their order matters.
class _517Lighton : public LifeObjectRange {
public:
    void Bind(Binder& bind) override {
        LifeObjectRange::Bind(bind);
        bind.Field("particleSkillEffect", particleSkillEffect);
        bind.Field("lineRenderer", lineRenderer);
    }

    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectRange::InitHead(spawner, model);
        transformSkillStart = ModelPart("TransformSkillStart");
    }

    void StartCorutines() override {
        LifeObjectRange::StartCorutines();
        StartRoutine("EnumMoveChainMaterialOffset", EnumMoveChainMaterialOffset());
    }

    // The skill needs no target: with no victims the bolt just rests on him and fades.
    bool CheckHasSkillTarget() override { return true; }

    void SkillMidPoint() override {
        LifeObjectRange::SkillMidPoint();
        particleSkillEffect->Play();
        ShakeCamera(1);
        PlaySound("Ingame_SuperHead_Skill_LightonSpark");
        PlayEffect("PrefabParticleLightonSkillStart", Position() + Up, 1);

        // The last bolt's fade left the width at 0, so it has to be set again.
        SetBoltWidth(boltWidth);
        lineRenderer->points = {transformSkillStart->Position()};
        // It rests on him for one hop before it leaves.
        const Tween chain = Tween::Sequence(this).Interval(hopTime);
        // The victims and their order are settled here, before the first hop; enemies that turn up
        // later are not struck.
        for (const auto& victim : FindChainVictims()) {
            // The last point is doubled, which gives Reach an end to move while the one before it
            // stays put.
            chain.Call([this] { lineRenderer->points.push_back(Vec3(lineRenderer->points.back())); })
                .Append(Tween::Value(this, 0, 1, hopTime, [this, victim](float share) { Reach(victim, share); }))
                .Call([this, victim] { Shock(victim); });
        }
        // Three victims take 4/32 of a second with the opening rest, and the fade adds 0.25.
        chain.Append(Tween::Value(this, boltWidth, 0, 0.25f, [this](float width) { SetBoltWidth(width); }))
            .Call([this] { lineRenderer->points.clear(); });
    }

private:
    static constexpr float hopTime = 1.0f / 32;
    static constexpr float boltWidth = 1.2f;
    // Of one repeat of the bolt's pattern.
    static constexpr float zigzagLength = 4;

    UnitList FindChainVictims() const {
        UnitList victims = FindAll([this](const auto& unit) { return IsTouchableEnemy(unit); });
        // Distance is measured from Lighton, not from the victim before, and equals keep the order
        // FindAll gave them.
        std::ranges::stable_sort(victims, {}, [this](const auto& unit) { return DistanceTo(*unit); });
        return victims;
    }

    // Draws the bolt's last stretch that share of the way to its victim.
    void Reach(Ref<LifeObjectBase> victim, float share) {
        std::vector<Vec3>& points = lineRenderer->points;
        // If the victim is gone, the end stays where it was and the next hop leaves from there.
        if (!victim || points.size() < 2) return;
        points.back() = Lerp(points[points.size() - 2], victim->Position() + Up, share);
        // The whole bolt is measured, not just the new stretch, so that the pattern keeps its
        // size: a length of 10 gives 2.5 repeats.
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
        lineRenderer->textureScale.x = length / zigzagLength;
    }

    void Shock(Ref<LifeObjectBase> victim) {
        // The hop took time, so the victim is checked again before it is hit.
        if (!victim) return;
        victim->DecreaseHealth(this, attackPower * SpecialStat);
        PlayEffect("PrefabParticleLightonSkillEnd", victim->Position() + Up, 1);
    }

    void SetBoltWidth(float width) { lineRenderer->startWidth = lineRenderer->endWidth = width; }

    Routine EnumMoveChainMaterialOffset() {
        while (true) {
            // The offset wraps at 1, so it stays small however long the routine runs.
            lineRenderer->textureOffset.x = std::fmod(lineRenderer->textureOffset.x + 0.01f, 1.0f);
            co_await NextFrame();
        }
    }

    Ref<ParticleSystem> particleSkillEffect;
    Ref<Object> transformSkillStart;
    Ref<LineRenderer> lineRenderer;
};

REGISTER_COMPONENT(_517Lighton);

}  // namespace game
