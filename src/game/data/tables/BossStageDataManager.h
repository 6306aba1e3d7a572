// The bosses of the boss league, one to a file of content/tables/bosses.
#pragma once

#include "game/data/tables/SOBossStage.h"

namespace game {

class BossStageDataManager : public Singleton<BossStageDataManager> {
public:
    // By BossIndex.
    std::vector<SOBossStage> LocalBossStageDataList;

private:
    void OnCreated() override;
};

}  // namespace game
