// The opponent's side.
#pragma once

#include "game/battle/stage/spawn/SpawnManager.h"

namespace game {

class EnemySpawnManager : public Singleton<EnemySpawnManager, SpawnManager> {};

}  // namespace game
