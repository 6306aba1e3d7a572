/*
 * Gives an arena player whose run cannot be played the ticket and finished deck back.
 */
#include "game/battle/stage/flow/ArenaStageManager.h"

#include "game/data/Player.h"

namespace game {

REGISTER_COMPONENT(ArenaStageManager);

void ArenaStageManager::RefundEntry() {
    Player().ArenaData.HasArenaTicket = true;
    Player().ArenaData.CompleteDeckBuild = true;
}

}  // namespace game
