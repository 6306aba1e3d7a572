// Keeps the reward of the round last fought across the change of scene, and pays it once in the lobby.
#pragma once

#include <optional>

#include "game/battle/stage/reward/StageReward.h"

namespace game {

class StageRewardManager : public Singleton<StageRewardManager> {
public:
    // Rolls its experience, shows it on the result panel and keeps it in place of any earlier one.
    void SetReward(StageReward reward);
    // Grants the kept reward's item, whose popup leads to the lobby. After a failed request the lobby is loaded at
    // once, and this device keeps the item as owed.
    void PayInGameReward();
    // Also asks again for an item that is owed.
    void PayReward();

    bool HasInGameReward() const { return inGameReward && inGameReward->item; }

    std::optional<StageReward> inGameReward;

private:
    void PayOwedItem(const std::function<void()>& onFail = {});

    bool isAsking = false;
};

}  // namespace game
