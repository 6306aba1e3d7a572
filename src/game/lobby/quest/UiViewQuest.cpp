/*
 * Draws the quest rows on demand and keeps the freebies and countdowns current with a routine that
 * runs while the view is open. Opening draws the rows and starts the routine, and closing stops it
 * and refreshes the notices. Rows are redrawn as well when the day changes and after a claim or a
 * swap, by way of UpdateContent.
 */
#include "game/lobby/quest/UiViewQuest.h"

#include "engine/ui/Text.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/economy/quest/QuestManager.h"
#include "game/economy/time/TimeManager.h"
#include "game/lobby/inbox/ButtonNoticeManager.h"
#include "game/lobby/quest/DailyQuestItem.h"
#include "game/lobby/quest/QuestSlot.h"
#include "game/lobby/rewards/attendance/UIPopupDailyReward.h"

namespace game {
namespace {

// Starting and stopping must use the same name, or the routine would run on after closing.
constexpr const char* refreshRoutine = "EnumRefreshDailyReward";
// Completes only quests whose goal is no higher than this.
constexpr int beyondEveryGoal = 999;

}  // namespace

REGISTER_COMPONENT(UiViewQuest);

void UiViewQuest::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("listQuestSlot", listQuestSlot);
    bind.Field("buttonDailyRewardCoin", buttonDailyRewardCoin);
    bind.Field("buttonDailyRewardCrystal", buttonDailyRewardCrystal);
    bind.Field("buttonDailyRewardWing", buttonDailyRewardWing);
    bind.Field("textPLeftTime", textPLeftTime);
    bind.Field("buttonCalendar", buttonCalendar);
    bind.Action("GetDailyRewardCoin", [this] { buttonDailyRewardCoin->Claim(); });
    bind.Action("GetDailyRewardCrystal", [this] { buttonDailyRewardCrystal->Claim(); });
    bind.Action("GetDailyRewardWing", [this] { buttonDailyRewardWing->Claim(); });
    bind.Action("OpenCalendar", UIPopupDailyReward::Open);
    bind.Action("CompleteQuest", &UiViewQuest::CompleteQuest);
    bind.Action("ResetQuest", &UiViewQuest::ResetQuest);
}

void UiViewQuest::OnCreated() {
    UIView::OnCreated();
    // These say which field of the record each freebie stamps. They start as null and are read by
    // both Refresh and Claim, so they must be set before either runs.
    buttonDailyRewardCoin->lastClaim = &UserData::LastDailyRewardTimeStampCoin;
    buttonDailyRewardCrystal->lastClaim = &UserData::LastDailyRewardTimeStampCrystal;
    buttonDailyRewardWing->lastClaim = &UserData::LastDailyRewardTimeStampBox;
    TimeManager::instance->EventOnDayPass.Subscribe(this, [this] {
        // A closed view needs no redraw here, since EnableCanvas draws it at the next opening.
        if (CheckIsActive()) UpdateContent();
    });
}

void UiViewQuest::UpdateContent() {
    RefreshQuestSlot();
}

void UiViewQuest::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
    StartRoutine(refreshRoutine, EnumRefreshDailyReward());
}

void UiViewQuest::DisableCanvas() {
    UIView::DisableCanvas();
    StopRoutine(refreshRoutine);
    ButtonNoticeManager::RefreshButtonNotice();
}

void UiViewQuest::RefreshQuestSlot() {
    QuestManager& manager = *QuestManager::instance;
    // Statuses have to be settled first, because the slots only show what the quests hold.
    manager.RefreshQuestStatus();
    const auto& quests = Player().QuestList;
    // Rows and quests are matched by index, so a differing count is logged and no row is touched.
    if (quests.size() != listQuestSlot.size()) return Log::Fault("심각한 버그 : 퀘스트의 개수가 일치하지 않습니다.");
    for (size_t i = 0; i < quests.size(); ++i) {
        const SOQuest* soQuest = manager.GetSOQuest(*quests[i]);
        // A quest with no table entry hides its row. The row is shown again once its quest has
        // one.
        listQuestSlot[i]->object->SetActive(soQuest != nullptr);
        if (soQuest) listQuestSlot[i]->Init(quests[i], *soQuest, manager.GetQuestReward(*quests[i]));
    }
}

Routine UiViewQuest::EnumRefreshDailyReward() {
    while (true) {
        RefreshDailyReward();
        textPLeftTime->text = TimeManager::instance->GetRefreshLeftTime();
        const bool hasCalendar = UIPopupDailyReward::HasCalendar();
        buttonCalendar->SetEnabled(hasCalendar);
        UIPopupDailyReward::OffersToday() ? buttonCalendar->EnableNotice() : buttonCalendar->DisableNotice();
        // The timers show whole seconds, so two passes a second keep them in step without work in
        // every frame.
        co_await Wait(0.5f);
    }
}

void UiViewQuest::RefreshDailyReward() {
    for (const auto& freebie : {buttonDailyRewardCoin, buttonDailyRewardCrystal, buttonDailyRewardWing})
        freebie->Refresh();
}

void UiViewQuest::CompleteQuest() {
    // Only the counts are set; the refresh below derives the statuses from them.
    for (const auto& quest : Player().QuestList) quest->SuccessCount = beyondEveryGoal;
    RefreshQuestSlot();
}

void UiViewQuest::ResetQuest() {
    QuestManager::instance->ResetQuest();
    // The record is uploaded with the new quests before they are drawn.
    Player().UploadData();
    UpdateContent();
}

}  // namespace game
