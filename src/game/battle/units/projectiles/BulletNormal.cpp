// The straight projectile, and those that differ from it only in what a touch does.
#include "game/battle/units/projectiles/BulletNormal.h"

#include "game/battle/units/Battlefield.h"

namespace game {

Routine BulletNormal::BulletMove() {
    Fly(moveDirectionNormalVector);
    co_return;
}

class BulletSkullSkill : public BulletNormal {};

// Has its shooter's `SpecialStat` as the chance of a headshot, which takes a whole health bar. Super heads are immune.
class BulletSniper : public BulletNormal {
    void HarmSingle(Ref<LifeObjectBase> other) override {
        if (!other->IsSuperHead && Random::Value() <= bulletOwner->SpecialStat) {
            PlaySound("Ingame_Head_Skill_HeadShot");
            PlayEffect("PrefabParticleHeadshot", other->Position(), 1);
            damage = other->OriginHP;
        }
        BulletNormal::HarmSingle(other);
    }
};

// Pierces: it harms everyone on its way, in every trigger step that it spends inside them.
class BulletSniperSkill : public BulletNormal {
    void HarmSingle(Ref<LifeObjectBase> other) override {
        PlaySound("Ingame_Head_Skill_HeadShot");
        other->DecreaseHealth(bulletOwner, damage);
    }
};

// Kills outright.
class BulletFighter : public BulletNormal {
    void HarmSingle(Ref<LifeObjectBase> other) override {
        damage += other->HP * 1000.02f;
        BulletNormal::HarmSingle(other);
    }
};

// Heals its shooter by its damage, whatever a shield took of it.
class BulletHeadOfMedic : public BulletNormal {
    void HarmSingle(Ref<LifeObjectBase> other) override {
        BulletNormal::HarmSingle(other);
        if (!bulletOwner->IsDead) bulletOwner->IncreaseHealth(bulletOwner, damage);
    }
};

REGISTER_COMPONENT(BulletNormal);
REGISTER_COMPONENT(BulletSkullSkill);
REGISTER_COMPONENT(BulletSniper);
REGISTER_COMPONENT(BulletSniperSkill);
REGISTER_COMPONENT(BulletFighter);
REGISTER_COMPONENT(BulletHeadOfMedic);

}  // namespace game
