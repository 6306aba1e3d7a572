// The attendance calendar: first the list of its days, then today's two rewards, of which the player takes one.
#pragma once

#include "engine/ui/controls/ListView.h"
#include "game/app/ui/UIPopup.h"
#include "game/lobby/rewards/attendance/RewardPair.h"

namespace engine {
class Text;
}

namespace game {

class UIButton;

class UIPopupDailyReward : public UIPopup, public ListSource {
public:
    // Whether today's calendar has arrived from the game server. Without it the popup does not open.
    static bool HasCalendar();
    // Whether the calendar has arrived and today's reward can still be taken: neither this record nor the server, which
    // may have it from another device, has it taken.
    static bool OffersToday();
    static void Open();

    void Bind(Binder& bind) override;
    void UpdateContent() override;

    void ShowRewardListPanel();
    void ShowRewardTodayPanel();
    // `kind` is 0 for the first reward and 1 for the second.
    void ReceiveRewardToday(int kind);

    int GetNumberOfCells() override { return static_cast<int>(mDataList.size()); }
    float GetCellViewSize(int) override { return dayHeight; }
    Ref<CellView> GetCellView(int dataIndex) override;

private:
    void OnCreated() override;

    Ref<Object> listPanel;
    Ref<ListView> scroller;
    Template dayTemplate;
    float dayHeight = 0;
    Ref<UIButton> buttonToday;

    Ref<Object> todayPanel;
    Ref<RewardPair> todayRewards;
    Ref<Text> text_Item1;
    Ref<Text> text_Item2;

    std::vector<std::shared_ptr<DailyRewardData>> mDataList;
    std::shared_ptr<DailyRewardData> rewardDataToday;
    int currentDay = 0;
};

}  // namespace game
