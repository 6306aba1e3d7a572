// Gunnon's shot. Whoever it hits counts for his kill assists, and his better guns add splash and life steal.
#include "game/battle/heads/super/_506Gunnon.h"
#include "game/battle/units/projectiles/BulletNormal.h"

namespace game {

class BulletGunnon : public BulletNormal {
    void InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm) override {
        BulletNormal::InitBullet(owner, target, firePos, harm);
        Gunnon = owner.As<_506Gunnon>();
        isSplash = Gunnon && Gunnon->IsBulletSplash;
        isVamp = Gunnon && Gunnon->IsBulletVamp;
    }

    bool Qualifies(const LifeObjectBase& other) const override { return !bulletOwner->IsAllyOf(other); }

    void HarmSingle(Ref<LifeObjectBase> other) override {
        for (const auto& victim : isSplash ? EnemiesInDamageZone() : UnitList{other}) Harm(victim);
        BulletHit(false);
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
};

REGISTER_COMPONENT(BulletGunnon);

}  // namespace game
