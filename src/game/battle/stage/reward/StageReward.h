// What a run pays when it ends in a certain round.
#pragma once

#include <optional>

#include "game/data/tables/SOItem.h"

namespace game {

struct StageReward {
    void Bind(Binder& bind);
    void RollExp();

    int LevelMinExp = 0;
    // Never rolled itself.
    int LevelMaxExp = 0;
    int LevelExp = 0;
    int Medal = 0;
    int CardReward = 0;
    int PremiumCardReward = 0;
    int Gold = 0;
    // Granted on leaving the battle; the rest is paid in the lobby.
    std::optional<SOItem> item;
};

}  // namespace game
