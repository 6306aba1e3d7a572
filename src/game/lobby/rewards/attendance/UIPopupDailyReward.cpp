/*
 * Runs the attendance popup on the day list held by NetworkManager. Open checks the calendar and
 * pushes the popup; UpdateContent then takes the list, finds today in it and fills the scroller,
 * which asks GetCellView for its rows. From the list the player moves to today's panel, where a
 * choice sends the claim and closes the popup. The static checks read the network list afresh,
 * while the open popup works from its own members.
 */
#include "game/lobby/rewards/attendance/UIPopupDailyReward.h"

#include "engine/ui/Text.h"
#include "game/app/network/DailyRewardRequests.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/economy/time/TimeManager.h"
#include "game/lobby/rewards/attendance/UIPopupDailyRewardContent.h"

namespace game {
namespace {

constexpr const char* TEXT_PRODUCT = "X 1";
constexpr float jumpDelay = 0.35f;
constexpr float jumpSeconds = 0.5f;

// Null when no day has the status Current, so callers check HasCalendar before they dereference
// it.
std::shared_ptr<DailyRewardData> Today() {
    return NetworkManager::instance->DailyRewardDataList.Find(&DailyRewardData::DisplayStatus,
                                                              DailyRewardData::Status::Current);
}

}  // namespace

REGISTER_COMPONENT(UIPopupDailyReward);

bool UIPopupDailyReward::HasCalendar() {
    const auto offersChoice = [](const auto& day) { return day->Datas.size() >= 2; };
    // Each day must hold two rewards, since the rows and today's panel read both without checking.
    // The test for today also rules out an empty list, for which all_of alone would be true.
    return Today() && std::ranges::all_of(NetworkManager::instance->DailyRewardDataList, offersChoice);
}

bool UIPopupDailyReward::OffersToday() {
    // HasCalendar has to come first: the next line dereferences Today().
    if (!HasCalendar() || Player().ReceivedDailyReward) return false;
    return std::ranges::none_of(Today()->Datas, [](const auto& reward) { return reward->Recieved; });
}

void UIPopupDailyReward::Open() {
    if (HasCalendar()) UIPopupNavigation::Push("DailyReward")->UpdateContent();
}

void UIPopupDailyReward::Bind(Binder& bind) {
    UIPopup::Bind(bind);
    bind.Field("listPanel", listPanel);
    bind.Field("scroller", scroller);
    bind.Required("dayTemplate", dayTemplate);
    bind.Required("dayHeight", dayHeight);
    bind.Field("buttonToday", buttonToday);
    bind.Field("todayPanel", todayPanel);
    bind.Field("todayRewards", todayRewards);
    bind.Field("text_Item1", text_Item1);
    bind.Field("text_Item2", text_Item2);
    bind.Action("ShowRewardListPanel", &UIPopupDailyReward::ShowRewardListPanel);
    bind.Action("ShowRewardTodayPanel", &UIPopupDailyReward::ShowRewardTodayPanel);
    bind.Action("ReceiveRewardToday", &UIPopupDailyReward::ReceiveRewardToday);
}

void UIPopupDailyReward::OnCreated() {
    UIPopup::OnCreated();
    scroller->SetSource(this);
    // What it offers would no longer be what the server grants.
    TimeManager::instance->EventOnDayPass.Subscribe(this, [this] { Pop(); });
}

void UIPopupDailyReward::UpdateContent() {
    mDataList = NetworkManager::instance->DailyRewardDataList;
    rewardDataToday = Today();
    // The search compares pointers, so it finds the very object that Today returned. If today is
    // the third day, the index is 2 and its row is named Day_3.
    currentDay = static_cast<int>(std::ranges::find(mDataList, rewardDataToday) - mDataList.begin());
    buttonToday->SetEnabled(OffersToday());
    ShowRewardListPanel();
    // Rows are built from mDataList and currentDay, so both are set before the reload.
    scroller->ReloadData();
    // The two halves bring the middle of today's row to the middle of the view.
    CallLater(jumpDelay, [this] { scroller->JumpToDataIndex(currentDay, {0.5f, 0.5f, jumpSeconds, Ease::OutQuart}); });
}

void UIPopupDailyReward::ShowRewardListPanel() {
    listPanel->Show();
    todayPanel->Hide();
}

void UIPopupDailyReward::ShowRewardTodayPanel() {
    listPanel->Hide();
    todayPanel->Show();
    todayRewards->Show(*rewardDataToday);
    // Started once the panel is shown, because RewardPair stops its pulse when it is hidden.
    todayRewards->DoScaleEffect();
    // A tile tells its own amount, and a product's picture does not.
    for (int kind = 0; const Ref<Text>& amount : {text_Item1, text_Item2})
        amount->text = rewardDataToday->Datas[kind++]->Type == RewardType::Item ? TEXT_PRODUCT : "";
}

void UIPopupDailyReward::ReceiveRewardToday(int kind) {
    Log::Info("ReceiveRewardToday {}", kind);
    const Task claim = DailyRewardReceiveRequest(*rewardDataToday, kind).SendRequest();
    // The callback holds the chosen reward itself and not the popup, which is popped without
    // waiting for the answer.
    NetworkManager::instance->AddTask(claim, true,
                                      [taken = rewardDataToday->Datas.at(kind)] { taken->Recieved = true; });
    Pop();
}

Ref<CellView> UIPopupDailyReward::GetCellView(int dataIndex) {
    const auto cell = scroller->GetCellView<UIPopupDailyRewardContent>(dayTemplate);
    cell->object->name = fmt::format("Day_{}", dataIndex + 1);
    cell->DoSetReward(*mDataList[dataIndex], dataIndex + 1);
    // Called for each row, not just today's, because a reused row may still have today's colour.
    // It follows DoSetReward, which would otherwise reset the background it switches on.
    cell->SetTodayReward(dataIndex == currentDay);
    return cell;
}

}  // namespace game
