// One of the player's daily quest slots.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

enum class QuestRewardType { Coin, Crystal, Box, Wing };
enum class QuestStatus { InProgress, Done, RewardReceived };

class Quest : public Record<Quest> {
public:
    Quest() = default;
    Quest(int questIndex, game::QuestRewardType rewardType) : QuestRewardType(rewardType), QuestIndex(questIndex) {}

    game::QuestRewardType QuestRewardType = QuestRewardType::Coin;
    int QuestIndex = 0;
    // Kept on the device, not in the record.
    int SuccessCount = 0;
    game::QuestStatus QuestStatus = QuestStatus::InProgress;
    bool QuestRolled = false;
    // When this quest was drawn, by the day's draw or by a swap: the count that the device keeps is for it alone. A
    // record that an older game drew has none, and its quests were drawn at `UserData::QuestsDrawn`.
    std::string Drawn;

private:
    void List(Fields& field) override {
        field("QuestIndex", QuestIndex);
        field("QuestStatus", QuestStatus);
        field("QuestRewardType", QuestRewardType);
        field("QuestRolled", QuestRolled);
        if (field.IsReading() || !Drawn.empty()) field.Optional("Drawn", Drawn);
    }
};

}  // namespace game
