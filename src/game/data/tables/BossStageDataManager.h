// The bosses of the boss league, one to a file of content/tables/bosses.
#pragma once

#include "game/data/record/NetworkDataList.h"
#include "game/data/shared/BossData.h"
#include "game/data/tables/SOBossStage.h"

namespace game {

class BossStageDataManager : public Singleton<BossStageDataManager> {
public:
    // Each boss in order, with its counters from that list. One that the list lacks is left out.
    std::vector<std::pair<const SOBossStage*, std::shared_ptr<BossData>>> GetBossData(
        const NetworkDataList<BossData>& bossDataList) const;

    // By BossIndex.
    std::vector<SOBossStage> LocalBossStageDataList;

private:
    void OnCreated() override;
};

}  // namespace game
