// A projectile that steers toward its target, slowing in the turns.
#pragma once

#include "game/battle/units/projectiles/BulletBase.h"

namespace game {

class BulletGuided : public BulletBase {
protected:
    Routine BulletMove() override;
    // One frame's worth.
    void Steer();
};

}  // namespace game
