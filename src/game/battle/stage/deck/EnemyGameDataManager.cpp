/*
 * Only registers the component; its behaviour is in the header and GameDataManager.
 */
#include "game/battle/stage/deck/EnemyGameDataManager.h"

namespace game {

REGISTER_COMPONENT(EnemyGameDataManager);

}  // namespace game
