// Puts what the game server has granted into the player's record, and shows it.
#pragma once

#include "game/Prelude.h"

namespace game {

class IAPResponse;

class RewardOpenDataManager : public Singleton<RewardOpenDataManager> {
public:
    // Also saves the record.
    void PlayItemPayAnimation(const IAPResponse& grant);
};

}  // namespace game
