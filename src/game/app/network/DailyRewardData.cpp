/*
 * Names the fields in which one reward of a calendar day is stored.
 */
#include "game/app/network/DailyRewardData.h"

namespace game {

void DailyRewardDataIn::List(Fields& field) {
    // The enum passes through an int that starts at its present value, so Type keeps that value
    // when no other is read.
    int type = static_cast<int>(Type);
    field.Optional("type", type);
    Type = static_cast<RewardType>(type);
    field.Optional("amount", Amount);
    field.Optional("index", Index);
    field.Optional("productId", ProductId);
}

}  // namespace game
