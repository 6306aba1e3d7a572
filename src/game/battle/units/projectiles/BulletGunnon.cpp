// Gunnon's shot. Whoever it hits counts for his kill assists, and his better guns add splash and life steal.
#include "game/battle/heads/super/_506Gunnon.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/projectiles/BulletNormal.h"

namespace game {

class BulletGunnon : public BulletNormal {
    void InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm) override {
        BulletNormal::InitBullet(owner, target, firePos, harm);
        Gunnon = owner.As<_506Gunnon>();
        isSplash = Gunnon && Gunnon->IsBulletSplash;
        isVamp = Gunnon && Gunnon->IsBulletVamp;
        victims.clear();
    }

    bool Qualifies(const LifeObjectBase& other) const override { return !bulletOwner->IsAllyOf(other); }

    void HarmSingle(Ref<LifeObjectBase> other) override {
        victims = isSplash ? EnemiesInDamageZone() : UnitList{other};
        for (const auto& victim : victims) Harm(victim);
        BulletHit(false);
    }

    // A splash bursts and is heard on each of its victims, the burst at the height that it flew.
    void PlayHitEffects() override {
        if (!isSplash || victims.empty()) return BulletNormal::PlayHitEffects();
        for (const auto& victim : victims) {
            if (!victim) continue;
            PlayHitSound();
            if (DestroyParticleName.empty()) continue;
            PlayEffect(DestroyParticleName, {victim->Position().x, Position().y, victim->Position().z}, 3,
                       ExplodeScale);
        }
    }

    void Harm(Ref<LifeObjectBase> victim) {
        if (Gunnon) Gunnon->RegistKillAssistCount(victim);
        if (isVamp && !bulletOwner->IsDead) {
            bulletOwner->IncreaseHealth(bulletOwner, damage * 0.1f);
            PlayEffect("GunnonVamp", bulletOwner->Position() + Up, 1);
        }
        victim->DecreaseHealth(bulletOwner, damage);
    }

    Ref<_506Gunnon> Gunnon;
    bool isSplash = false;
    bool isVamp = false;
    UnitList victims;
};

REGISTER_COMPONENT(BulletGunnon);

}  // namespace game
