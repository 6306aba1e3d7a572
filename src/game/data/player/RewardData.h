// The player's reward box of one rank.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

class RewardData : public Record<RewardData> {
public:
    RewardData() = default;
    RewardData(int rank, bool opened) : Index(rank), IsRewardBoxOpened(opened) {}

    int Index = 0;
    bool IsRewardBoxOpened = false;

private:
    void List(Fields& field) override {
        field("Index", Index);
        field("IsRewardBoxOpened", IsRewardBoxOpened);
    }
};

}  // namespace game
