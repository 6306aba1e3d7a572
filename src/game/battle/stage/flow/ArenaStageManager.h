// The arena's stage: a league run with a picked deck, entered with a ticket.
#pragma once

#include "game/battle/stage/flow/LeagueStageManager.h"

namespace game {

class ArenaStageManager : public LeagueStageManager {
protected:
    void RefundEntry() override;
};

}  // namespace game
