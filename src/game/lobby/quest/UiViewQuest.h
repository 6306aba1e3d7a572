// The day's three quests, and beside them the three freebies.
#pragma once

#include "game/app/ui/UIView.h"

namespace engine {
class Text;
}

namespace game {

class DailyQuestItem;
class QuestSlot;
class UIButton;

class UiViewQuest : public Singleton<UiViewQuest, UIView> {
public:
    void Bind(Binder& bind) override;
    void UpdateContent() override;
    void EnableCanvas() override;
    void DisableCanvas() override;

    // Brings the quest statuses up to date, then fills the rows from them.
    void RefreshQuestSlot();
    void RefreshDailyReward();

    // For developers.
    void CompleteQuest();
    void ResetQuest();

private:
    void OnCreated() override;
    // Runs from EnableCanvas until DisableCanvas stops it, and never ends by itself.
    Routine EnumRefreshDailyReward();

    // Needs exactly one slot for each quest in the player's record, or no row is drawn.
    std::vector<Ref<QuestSlot>> listQuestSlot;
    Ref<DailyQuestItem> buttonDailyRewardCoin;
    Ref<DailyQuestItem> buttonDailyRewardCrystal;
    Ref<DailyQuestItem> buttonDailyRewardWing;
    Ref<Text> textPLeftTime;
    Ref<UIButton> buttonCalendar;
};

}  // namespace game
