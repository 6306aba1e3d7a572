// An opponent that content describes, as opposed to a recorded player or one that the game server makes up.
#pragma once

#include "game/data/player/UserDataMin.h"

namespace game {

struct Bot {
    // As it appears across the board, named by the text "BotName_" and its index.
    UserDataMin ExportToUserDataMin() const;

    int Index = 0;
    game::EmblemData EmblemData;
};

}  // namespace game
