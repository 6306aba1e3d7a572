// One day of the daily-reward calendar, with the rewards of which the player may claim one.
#pragma once

#include "game/data/record/NetworkDataList.h"

namespace game {

enum class RewardType { Coin, Crystal, Wing, SpecialCardReward, Card, Item };

class DailyRewardDataIn : public Record<DailyRewardDataIn> {
public:
    RewardType Type = RewardType::Coin;
    int Amount = 0;
    // The head of a Card.
    int Index = 0;
    // The product of an Item.
    std::string ProductId;
    // This is the one that was claimed on its day.
    bool Recieved = false;

private:
    void List(Fields& field) override;
};

class DailyRewardData : public Record<DailyRewardData> {
public:
    enum class Status { Prev, Current, Next };

    void ReadFrom(const Json& json) override { Datas.ReadFrom(json); }

    Status DisplayStatus = Status::Next;
    NetworkDataList<DailyRewardDataIn> Datas;
};

}  // namespace game
