/*
 * Draws one rank's row and manages what it borrows: two reward boxes from the pool and, on one
 * row, the player's marker. UpdateLocalContent sets the gauge and the spot where the marker
 * belongs, TakeBoxes fills the two places, and ReleaseObject gives everything back before the row
 * is reused.
 */
#include "game/lobby/rewards/ladder/RankRewardItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/ranks/RankDataManager.h"
#include "game/lobby/rewards/ladder/ButtonRewardBox.h"
#include "game/lobby/rewards/pool/QueuePoolManager.h"

namespace game {

REGISTER_COMPONENT(RankRewardItem);

void RankRewardItem::Bind(Binder& bind) {
    bind.Field("imageExpGauge", imageExpGauge);
    bind.Field("whenReached", whenReached);
    bind.Field("imageRank", imageRank);
    bind.Field("textPLevel", textPLevel);
    bind.Field("textPEXP", textPEXP);
    bind.Field("TransformRewardBox", TransformRewardBox);
    bind.Field("TransformPremiumRewardBox", TransformPremiumRewardBox);
    bind.Field("objectUser", objectUser);
}

void RankRewardItem::UpdateLocalContent(const SORankData& rank) {
    imageRank->sprite = LocalDataBase::instance->GetUserTierSprite(rank.Rank);
    textPLevel->text = Localize("SCENE_MAIN_Level", rank.Rank);
    textPEXP->text = std::to_string(rank.RankExp);

    const int ahead = rank.Rank - Player().Level;
    // At level 5, rows up to rank 5 are full, rank 6 shows the progress towards it and rank 7 is
    // empty.
    const float fill = ahead <= 0 ? 1 : ahead == 1 ? RankDataManager::instance->GetExpFillAmount() : 0;
    imageExpGauge->fillAmount = fill;
    whenReached->SetActive(ahead <= 0);
    // The spot lies at the end of the filled part: a fill of 0.25 on a gauge 600 wide gives x =
    // 150.
    objectUser->SetAnchoredPosition({fill * imageExpGauge->object->Size().x, objectUser->AnchoredPosition().y});
}

void RankRewardItem::TakeBoxes(const SORankData& rank, QueuePoolManager& pool) {
    const auto take = [&](Ref<Object> place, bool premium) {
        const auto box = pool.GetObject("RewardBox")->Get<ButtonRewardBox>();
        box->object->SetParent(place, Object::Keep::Local);
        box->UpdateLocalContent(rank, premium, pool);
        // Needs the rank and kind that UpdateLocalContent has just stored in the box.
        box->UpdateNetworkContent();
        return box;
    };
    Icon_NormalReward = take(TransformRewardBox, false);
    Icon_PremiumReward = take(TransformPremiumRewardBox, true);
}

void RankRewardItem::SetUserObject(Ref<Object> marker) {
    moveObjectUser = marker;
    marker->Show();
}

void RankRewardItem::LateUpdate() {
    // The marker is not made a child of the row, so its position is copied again at each update to
    // follow the scrolling.
    if (moveObjectUser) moveObjectUser->SetPosition(objectUser->Position());
}

void RankRewardItem::ReleaseObject(QueuePoolManager& pool) {
    // Both boxes are used unchecked, so TakeBoxes must have run since the last release.
    for (const auto& box : {std::exchange(Icon_NormalReward, {}), std::exchange(Icon_PremiumReward, {})}) {
        // The picture goes back first, so that the box does not enter the pool still holding it.
        box->ResetObject(pool);
        pool.ReleaseObject(box->object);
    }
    if (moveObjectUser) std::exchange(moveObjectUser, {})->Hide();
}

}  // namespace game
