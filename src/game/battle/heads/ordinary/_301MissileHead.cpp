// A launcher that spreads `SpecialStat` missiles over the three salvos of each attack.
#include "game/battle/heads/HeadKit.h"
#include "game/battle/units/projectiles/BulletParabola.h"

namespace game {

class _301MissileHead : public LifeObjectRange {
    void InitHead(Ref<SpawnManager> spawner, Ref<LifeObjectModel> model) override {
        LifeObjectRange::InitHead(spawner, model);
        transformMissileFirePos = ModelPart("TransformMissileFirePos");
    }

    void StartAttackAction() override {
        LifeObjectRange::StartAttackAction();
        isFirstBullet = true;
        fireAnimationCount = 1;
    }

    void AttackMidPoint() override {
        // The earliest salvos take what does not divide evenly.
        const int total = static_cast<int>(SpecialStat);
        const int missiles = total / salvos + (fireAnimationCount++ <= total % salvos ? 1 : 0);
        for (int i = 0; focusTarget && i < missiles; ++i) {
            Fire<BulletMissile>(PrefabBullet, attackPower, std::exchange(isFirstBullet, false));
            PlayEffect("PrefabParticleMissileHeadFire", *transformMissileFirePos, 0.6f);
        }
    }

    static constexpr int salvos = 3;

    Ref<Object> transformMissileFirePos;
    int fireAnimationCount = 1;
    bool isFirstBullet = true;
};

REGISTER_COMPONENT(_301MissileHead);

}  // namespace game
