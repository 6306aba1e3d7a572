// The battle's pool of effects.
#pragma once

#include "game/battle/stage/pools/PoolManager.h"

namespace game {

class ObjectPoolManager : public Singleton<ObjectPoolManager, PoolManager> {};

}  // namespace game
