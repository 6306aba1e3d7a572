// A projectile that is lobbed at the spot where its target stood, and lands there.
#pragma once

#include "game/battle/units/projectiles/BulletBase.h"

namespace game {

class BulletParabola : public BulletBase {
public:
    // The arc's point at `t`; past 1 it sinks straight down to the floor.
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);

    void Bind(Binder& bind) override;

protected:
    Routine BulletMove() override;
    // What `BulletSpeed` has to cover: from the shooter to the target.
    virtual float FlightDistance() const { return bulletOwner->DistanceTo(*bulletTarget); }

private:
    // The arc's height, as a multiple of its length.
    float height = 10;
    bool isLookAtFallingDirection = true;
};

// One missile of a volley: all but the first scatter around the target.
class BulletMissile : public BulletParabola {
public:
    using BulletParabola::InitBullet;
    void InitBullet(Ref<LifeObjectBase> owner, Ref<LifeObjectBase> target, Vec3 firePos, float harm,
                    bool isFirstBullet);
};

}  // namespace game
