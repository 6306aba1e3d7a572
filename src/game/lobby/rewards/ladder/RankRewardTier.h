// One tier's stretch of the rank ladder. It borrows its ranks' rows from the ladder's pool.
#pragma once

#include "engine/ui/controls/ListView.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class QueuePoolManager;
class RankRewardItem;

class RankRewardTier : public CellView {
public:
    void Bind(Binder& bind) override;

    void AddItem(Ref<RankRewardItem> item, int tierLevel);
    // Every second tier lies on a band, which sets it off from its neighbours.
    void SetBack(bool active) { image_TierBack->SetActive(active); }
    void ReleaseObject(QueuePoolManager& pool);

private:
    Ref<Object> image_TierBack;
    Ref<Text> text_Tier;
    Ref<Object> transform_Ranks;
    std::vector<Ref<RankRewardItem>> items;
};

}  // namespace game
