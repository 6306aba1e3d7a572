// A unit that fights from a distance: it walks until its target is in range, stops, faces it exactly, and at the middle
// of its attack fires a projectile, which does the harm.
#pragma once

#include "game/battle/units/LifeObjectBase.h"
#include "game/battle/units/projectiles/BulletBase.h"

namespace game {

class LifeObjectRange : public LifeObjectBase {
public:
    void Bind(Binder& bind) override;
    void AttackMidPoint() override;

protected:
    void onSetStat(const Head& head, int power, int cardClass, Region region) override;

    // Sends that projectile from the fire point at the target. `extra` is for the projectile classes that have a launch
    // of their own: `Fire<BulletMeteor>(PrefabBullet, attackPower, radius)`.
    template <class Bullet = BulletBase, class... Extra>
    void Fire(const Template& prefab, float damage, Extra... extra) {
        const Vec3 from = FirePos->Position();
        if (const auto bullet = BulletBase::Take(prefab, from).As<Bullet>()) {
            bullet->InitBullet(this, focusTarget, from, damage, extra...);
        }
    }

    // The effect at the muzzle; empty for none.
    std::string prefabParticleBulletFireName;
    Ref<Object> FirePos;
    Template PrefabBullet;
};

}  // namespace game
