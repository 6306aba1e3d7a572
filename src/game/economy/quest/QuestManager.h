// The three daily quests: it draws them, counts what the player does towards them, and swaps one for an easier one.
// Which quests they are and how they stand is in the player's record; the counts stay on the device.
#pragma once

#include "game/data/tables/SOItem.h"
#include "game/economy/quest/SOQuest.h"

namespace game {

class Quest;
enum class QuestRewardType;

class QuestManager : public Singleton<QuestManager> {
public:
    static constexpr int SlotCount = 3;

    // Without a manager nothing is counted. Without a `point` the event counts as any kind.
    static void SendQuestEvent(std::optional<QuestEventPoint> point = {});

    // Draws the day's quests. The caller saves the record.
    void ResetQuest();
    // Marks as done every quest that has reached its goal.
    void RefreshQuestStatus();

    // Null for a quest that the table no longer has.
    const SOQuest* GetSOQuest(const Quest& quest) const;
    SOItem GetQuestReward(const Quest& quest) const;

    // A quest that the player does not hold: one for that slot, or an easier one than that.
    Quest PickRandomQuest(int slotIndex) const;
    Quest PickRandomQuest(const Quest& quest) const;
    static QuestRewardType PickRandomQuestRewardType();

    // False once it is finished or swapped, or its day has ended.
    bool CanChangeQuest(const Quest& quest) const;
    // Swaps it, if that can be done, and saves the record.
    void ChangeQuest(const Quest& quest);

    // The counts that this device keeps, each for the quest that the record held in its slot when it was noted.
    void ResetLocalData();
    void UploadLocalData();
    void DownloadLocalData();

    std::vector<SOQuest> ListSOQuest;

private:
    // How often a slot draws a difficulty: the first whose bound a number from 0 to 1 does not pass.
    using Odds = std::map<QuestDifficulty, float>;

    void OnCreated() override;
    Quest PickBetween(QuestDifficulty easiest, QuestDifficulty hardest) const;

    // Each in the order of QuestRewardType.
    std::map<QuestDifficulty, std::vector<SOItem>> QuestRewardDctionary;
    std::vector<Odds> slotOdds;
};

}  // namespace game
