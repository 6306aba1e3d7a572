/*
 * Binds the reward of a round, rejects an item that would not open the reward popup, and rolls the
 * experience.
 */
#include "game/battle/stage/reward/StageReward.h"

namespace game {

void StageReward::Bind(Binder& bind) {
    bind.Field("LevelMinExp", LevelMinExp);
    bind.Field("LevelMaxExp", LevelMaxExp);
    bind.Field("Medal", Medal);
    bind.Field("CardReward", CardReward);
    bind.Field("PremiumCardReward", PremiumCardReward);
    bind.Field("Gold", Gold);
    bind.Field("item", item);
    if (item && (item->ItemType != ItemType::Item || !item->ShowPopupOnReceive)) {
        bind.Fail("a run's item must be a product that opens the reward popup, which leads back to the lobby");
    }
}

void StageReward::RollExp() {
    // The upper bound is left out: 10 and 15 give 10 to 14.
    LevelExp = Random::Range(LevelMinExp, LevelMaxExp);
}

}  // namespace game
