/*
 * Lays out the rows of one tier side by side and, on release, returns them to the pool so that the
 * cell can serve another tier.
 */
#include "game/lobby/rewards/ladder/RankRewardTier.h"

#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/lobby/rewards/ladder/RankRewardItem.h"
#include "game/lobby/rewards/pool/QueuePoolManager.h"

namespace game {

REGISTER_COMPONENT(RankRewardTier);

void RankRewardTier::Bind(Binder& bind) {
    bind.Field("image_TierBack", image_TierBack);
    bind.Field("text_Tier", text_Tier);
    bind.Field("transform_Ranks", transform_Ranks);
}

void RankRewardTier::AddItem(Ref<RankRewardItem> item, int tierLevel) {
    if (items.empty()) text_Tier->text = Localize(fmt::format("SCENE_REWARD_Rank{}", tierLevel));
    item->object->SetParent(transform_Ranks, Object::Keep::Local);
    // Placed before the row is counted: rows 700 wide land at 0, 700 and 1400.
    item->object->SetAnchoredPosition({items.size() * item->object->Size().x, 0});
    items.push_back(item);
}

void RankRewardTier::ReleaseObject(QueuePoolManager& pool) {
    // Emptying the list makes the next AddItem set the title again and start from 0.
    for (const Ref<RankRewardItem>& item : std::exchange(items, {})) {
        item->ReleaseObject(pool);
        pool.ReleaseObject(item->object);
    }
}

}  // namespace game
