#include "game/app/network/DailyRewardRequests.h"

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "game/data/Player.h"
#include "game/data/Util.h"
#include "game/economy/grants/IAPResponse.h"
#include "game/economy/grants/RewardOpenDataManager.h"

namespace game {

namespace {

// Kept until the claim is answered, so that claiming again after a lost answer gets that answer and not a refusal.
constexpr const char* requestIdSetting = "DailyRewardRequestId";

struct CalendarAnswer : JsonForm {
    void List(Fields& field) override {
        field("rewards", days);
        field("index", today);
        field("history", history);
    }

    NetworkDataList<DailyRewardData> days;
    int today = 0;
    // For each day that is claimed, which of its rewards was taken.
    std::vector<int> history;
};

}  // namespace

Task DailyRewardListRequest::SendRequest(OnCalendar actionSuccess, OnText actionFail) const {
    const auto onAnswer = [actionSuccess](const std::string& text) {
        CalendarAnswer answer;
        answer.ReadJSON(text);
        for (int index = 0; index < std::ssize(answer.days); ++index) {
            using enum DailyRewardData::Status;
            DailyRewardData& day = *answer.days[index];
            if (index < std::ssize(answer.history)) day.Datas.at(answer.history[index])->Recieved = true;
            day.DisplayStatus = index < answer.today ? Prev : index == answer.today ? Current : Next;
        }
        actionSuccess(answer.days, answer.today);
    };
    return Send("/api/v1/reward/daily/list", Failure::Shown, onAnswer, actionFail);
}

void DailyRewardListRequest::List(Fields& field) {
    ListGameId(field);
    ListDatabase(field);
    ListPlayerId(field);
}

Task DailyRewardReceiveRequest::SendRequest() const {
    if (!Settings::Has(requestIdSetting)) {
        Settings::SetString(requestIdSetting, Device::Id() + "-" + Util::TimeStampText(Util::GetCurrentTimeStamp()));
    }
    const auto onAnswer = [type = type](const std::string& text) {
        IAPResponse grant = IAPResponse::FromJSON(text);
        Settings::Delete(requestIdSetting);
        Player().ReceivedDailyReward = true;
        grant.IsSummary = type == RewardType::Card;
        grant.ShowPopupOnReceive = type == RewardType::Card || type == RewardType::Item;
        Log::Info("일일 보상 획득 성공");
        // This saves the record, so the claim and what it gave are stored together.
        RewardOpenDataManager::instance->PlayItemPayAnimation(grant);
    };
    return Send("/api/v1/reward/daily/get", Failure::Shown, onAnswer, {}, Settings::GetString(requestIdSetting));
}

void DailyRewardReceiveRequest::List(Fields& field) {
    ListGameId(field);
    field("kind", kind);
    ListDatabase(field);
    ListPlayerId(field);
}

}  // namespace game
