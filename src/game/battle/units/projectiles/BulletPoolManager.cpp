#include "game/battle/units/projectiles/BulletPoolManager.h"

namespace game {

REGISTER_COMPONENT(BulletPoolManager);

}  // namespace game
