/*
 * Registers the opponent's spawner as a component; SpawnManager does the work.
 */
#include "game/battle/stage/spawn/EnemySpawnManager.h"

namespace game {

REGISTER_COMPONENT(EnemySpawnManager);

}  // namespace game
