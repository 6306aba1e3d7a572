// Chaoson's spell. Where it bursts, enemies become his puppets and fight for his side until they die; its damage is how
// many. Super heads resist it.
#include "game/battle/units/projectiles/BulletNormal.h"

namespace game {

class SkillBulletChaoson : public BulletNormal {
    void HarmSingle(Ref<LifeObjectBase>) override {
        float turned = 0;
        for (const auto& enemy : EnemiesInDamageZone()) {
            if (enemy->IsSuperHead || turned >= damage) continue;
            enemy->AddBuff(Puppet(enemy, bulletOwner->IsEnemy));
            ++turned;
        }
        BulletHit(false);
    }

    static Buff Puppet(Ref<LifeObjectBase> unit, bool mastersSide) {
        const auto enthral = [=] {
            unit->StartPuppetTweenMeshPurple();
            unit->ChangeTeam(mastersSide);
        };
        const auto release = [=] {
            unit->EndPuppetTweenMeshPurple();
            unit->ChangeTeam(!mastersSide);
        };
        return {.StatusName = "ChaosonSkillPuppet", .ActionActivate = enthral, .ActionInActivate = release};
    }
};

REGISTER_COMPONENT(SkillBulletChaoson);

}  // namespace game
