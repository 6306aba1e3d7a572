// The opponent's deck, as the scene gives it. Served boards bring their own heads and levels.
#pragma once

#include "game/battle/stage/deck/GameDataManager.h"

namespace game {

class EnemyGameDataManager : public Singleton<EnemyGameDataManager, GameDataManager> {
protected:
    void OnFirstFrame() override;
};

}  // namespace game
