#include "game/battle/units/projectiles/BulletPoolManager.h"

namespace game {

REGISTER_COMPONENT(BulletPoolManager);

// Its faults were never marked as grave.
const PoolManager::Wording& BulletPoolManager::Words() const {
    static constexpr Wording words{"", "null 오류 발생@@@@@@"};
    return words;
}

}  // namespace game
