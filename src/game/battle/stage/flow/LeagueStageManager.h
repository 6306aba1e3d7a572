// A knock-out run against other players' recorded boards, which pays by the round that it ends in.
#pragma once

#include <vector>

#include "game/battle/stage/flow/StageManager.h"
#include "game/battle/stage/reward/StageReward.h"

namespace game {

class LeagueStageManager : public StageManager {
public:
    void Bind(Binder& bind) override;
    void EndWave() override;

protected:
    void OnLoadingComplete() override;
    void InitGameMode() override { DrawBuffCells(); }
    void SetStageReward() override;
    // The run cannot be played, as the server sent too few opponents.
    virtual void RefundEntry() = 0;

private:
    // A row for each round that a run can be lost in, and the champion's.
    std::vector<StageReward> stageRewardList;
};

}  // namespace game
