/*
 * Looks up the opponent for a round: round 1 is the list's first entry, and a missing list or
 * entry gives null.
 */
#include "game/battle/stage/flow/GameModeManager.h"

#include "game/data/battle/BattleData.h"

namespace game {

REGISTER_COMPONENT(GameModeManager);

void GameModeManager::Bind(Binder& bind) {
    bind.Field("gameMode", gameMode);
}

const BattleData* GameModeManager::OpponentOf(int round) const {
    if (!BattleDataList || round < 1 || round > std::ssize(*BattleDataList)) return nullptr;
    return (*BattleDataList)[round - 1].get();
}

}  // namespace game
