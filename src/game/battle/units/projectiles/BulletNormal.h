// A projectile that flies straight and level, the way its shooter faced.
#pragma once

#include "game/battle/units/projectiles/BulletBase.h"

namespace game {

class BulletNormal : public BulletBase {
protected:
    Routine BulletMove() override;
};

}  // namespace game
