// What a run pays when it ends in a certain round.
#pragma once

#include <optional>

#include "game/data/player/RunReward.h"
#include "game/data/tables/SOItem.h"

namespace game {

// Its experience is rolled from a range; what it earns is kept as the run's reward.
struct StageReward : RunReward {
    void Bind(Binder& bind);
    void RollExp();

    int LevelMinExp = 0;
    // Never rolled itself.
    int LevelMaxExp = 0;
    // Granted on leaving the battle; the rest is paid in the lobby.
    std::optional<SOItem> item;
};

}  // namespace game
