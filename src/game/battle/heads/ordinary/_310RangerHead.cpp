// One of a team of five. When exactly five stand on a side during placement they transform, and gain `SpecialStat` of
// their power and half their speed. The suit stays on from round to round, and the bonus with it.
#include "game/battle/heads/HeadKit.h"

namespace game {

class _310RangerHead : public LifeObjectRange {
    void Bind(Binder& bind) override {
        LifeObjectRange::Bind(bind);
        bind.Required("bulletGood", bulletGood);
        bind.Required("bulletBad", bulletBad);
    }

    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectRange::InitHead(spawner, model);
        goodParts = {ModelPart("TransformGoodGun"), ModelPart("TransformGoodBody")};
        badParts = {ModelPart("TransformBadGun"), ModelPart("TransformBadBody")};
        CheckSynergyActivated();
    }

    // The fifth transforms before it has any stats, and a power-up sets them anew.
    void onSetStat(const Head& head, int power, int cardClass, Region region) override {
        const bool hasBonus = CountBuffs(buffName) > 0;
        RemoveBuff(buffName);
        LifeObjectRange::onSetStat(head, power, cardClass, region);
        if (hasBonus) AddBonus();
    }

    void DeadObject(bool isQuiet) override {
        LifeObjectRange::DeadObject(isQuiet);
        CheckSynergyActivated();
    }

    void Revive() override {
        LifeObjectRange::Revive();
        RestoreBonus();
    }

    void InGameRevive(float healthPercentage) override {
        LifeObjectRange::InGameRevive(healthPercentage);
        RestoreBonus();
    }

    // A revive takes off every buff and leaves the suit on, and the two must agree: the same heads stand on the
    // side as when it was put on. This is also what gives a served board's team its bonus.
    void RestoreBonus() {
        if (isSynergyActivated && CountBuffs(buffName) == 0) AddBonus();
    }

    void CheckSynergyActivated() {
        if (!IsPlacement()) return;
        UnitList team = FindNamesakes();
        std::erase_if(team, [](const auto& unit) { return unit->IsDead; });
        for (const auto& unit : team) {
            const auto ranger = unit.As<_310RangerHead>();
            team.size() == teamSize ? ranger->ActivateSynergy() : ranger->InActivateSynergy();
        }
    }

    void ActivateSynergy() {
        PlaySound("Ingame_Head_Skill_RangerTransform");
        WearSuit(true);
        AddBonus();
    }

    void InActivateSynergy() {
        if (!isSynergyActivated) return;
        PlaySound("Ingame_Head_Skill_RangerRelease");
        Model->TweenScale(1.1f, 0.5f);
        WearSuit(false);
        RemoveBuff(buffName);
    }

    void WearSuit(bool on) {
        isSynergyActivated = on;
        PrefabBullet = on ? bulletGood : bulletBad;
        prefabParticleBulletFireName = on ? "PrefabParticleRangerFire" : "PrefabParticleRangerChangeFire";
        for (const auto& part : goodParts) part->SetLocalScale(on ? 1 : 0);
        for (const auto& part : badParts) part->SetLocalScale(on ? 0 : 1);
    }

    void AddBonus() {
        const float power = OriginAttackPower * SpecialStat;
        const float speed = OriginAttackSpeed * speedShare;
        const auto give = [=, this] {
            attackPower += power;
            SetAttackSpeed(AttackSpeed() + speed);
            CurrentAttackCoolTime = 0;
        };
        const auto takeBack = [=, this] {
            attackPower = std::max(attackPower - power, OriginAttackPower);
            SetAttackSpeed(std::max(AttackSpeed() - speed, OriginAttackSpeed));
        };
        AddBuff({.StatusName = buffName, .ActionActivate = give, .ActionInActivate = takeBack});
    }

    static constexpr size_t teamSize = 5;
    static constexpr float speedShare = 0.5f;
    static constexpr char buffName[] = "RangerHeadBuff";

    bool isSynergyActivated = false;
    // Good is the suit, bad the everyday clothes.
    Template bulletGood;
    Template bulletBad;
    std::vector<Ref<Object>> goodParts;
    std::vector<Ref<Object>> badParts;
};

REGISTER_COMPONENT(_310RangerHead);

}  // namespace game
