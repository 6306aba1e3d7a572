// The league's stage, for Normal, Tween and Buff runs. The two special kinds explain themselves to a newcomer.
#pragma once

#include "game/battle/stage/flow/LeagueStageManager.h"

namespace game {

class NormalStageManager : public LeagueStageManager {
public:
    void StartWave() override;

protected:
    void InitGameMode() override;
    void SetStageReward() override;
    void RefundEntry() override;
};

}  // namespace game
