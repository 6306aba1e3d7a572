/*
 * Registers the effect pool as a component; its behaviour comes from PoolManager.
 */
#include "game/battle/stage/pools/ObjectPoolManager.h"

namespace game {

REGISTER_COMPONENT(ObjectPoolManager);

}  // namespace game
