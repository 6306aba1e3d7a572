/*
 * Loads the bosses when the component is created, sorts them, and pairs them with their shared
 * counters on request.
 */
#include "game/data/tables/BossStageDataManager.h"

#include "engine/content/Content.h"

namespace game {

REGISTER_COMPONENT(BossStageDataManager);

void BossStageDataManager::OnCreated() {
    for (const std::string& file : Content::List("tables/bosses"))
        LocalBossStageDataList.push_back(Content::Load(file).As<SOBossStage>());
    std::ranges::sort(LocalBossStageDataList, {}, &SOBossStage::BossIndex);
}

// The boss pointers aim into LocalBossStageDataList, so they hold only while that vector is
// neither resized nor reordered. The counters are shared with the list they came from.
std::vector<std::pair<const SOBossStage*, std::shared_ptr<BossData>>> BossStageDataManager::GetBossData(
    const NetworkDataList<BossData>& bossDataList) const {
    std::vector<std::pair<const SOBossStage*, std::shared_ptr<BossData>>> bosses;
    for (const SOBossStage& boss : LocalBossStageDataList) {
        if (const auto counters = bossDataList.Find(&BossData::BossIndex, boss.BossIndex))
            bosses.emplace_back(&boss, counters);
    }
    return bosses;
}

}  // namespace game
