#include "game/data/tables/BossStageDataManager.h"

#include "engine/content/Content.h"

namespace game {

REGISTER_COMPONENT(BossStageDataManager);

void BossStageDataManager::OnCreated() {
    for (const std::string& file : Content::List("tables/bosses"))
        LocalBossStageDataList.push_back(Content::Load(file).As<SOBossStage>());
    std::ranges::sort(LocalBossStageDataList, {}, &SOBossStage::BossIndex);
}

}  // namespace game
