#include "game/app/network/DailyRewardRequests.h"

#include <optional>

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "game/app/network/DeviceFull.h"
#include "game/app/network/NetworkManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/economy/grants/IAPResponse.h"
#include "game/economy/grants/RewardOpenDataManager.h"

namespace game {

namespace {

constexpr double dayLength = 86'400'000;

// A claim is kept on this device from before its sending until the record that holds its grant is stored, so that
// claiming again after a lost answer or a lost save gets that answer and not a refusal. It belongs to the account that
// made it, and waits for it. An older game kept it for whoever signed in, or kept only the id.
constexpr const char* claimPrefix = "DailyRewardClaim/";
constexpr const char* olderClaimSetting = "DailyRewardClaim";
constexpr const char* olderIdSetting = "DailyRewardRequestId";

int Today() {
    return static_cast<int>(Util::GetCurrentTimeStamp() / dayLength);
}

std::string ClaimSetting() {
    return claimPrefix + UserDataManager::AuthUID;
}

struct PendingClaim : JsonForm {
    void List(Fields& field) override {
        field("id", id);
        field("day", day);
        field("place", place);
        field("kind", kind);
        field.AsNumber("type", type);
    }

    std::string id;
    // The game day it was made on, and today's place in the calendar then; -1 when not known.
    int day = -1;
    int place = -1;
    int kind = 0;
    RewardType type = RewardType::Coin;
};

std::optional<PendingClaim> Pending() {
    PendingClaim claim;
    for (const std::string& setting : {ClaimSetting(), std::string(olderClaimSetting)}) {
        if (!Settings::Has(setting)) continue;
        try {
            claim.ReadJSON(Settings::GetString(setting));
            return claim;
        } catch (const std::exception& error) {
            // Kept so, it would stop every calendar and every claim for good.
            Log::Error("the kept daily claim cannot be read, and is forgotten: {}", error.what());
            Settings::Delete(setting);
        }
    }
    if (!Settings::Has(olderIdSetting)) return std::nullopt;
    claim.id = Settings::GetString(olderIdSetting);
    return claim;
}

void Forget(const std::string& id) {
    const auto pending = Pending();
    if (!pending || pending->id != id) return;
    for (const std::string& setting : {ClaimSetting(), std::string(olderClaimSetting), std::string(olderIdSetting)})
        Settings::Delete(setting);
}

// The game day that a claim was made on, which its id tells: it ends in the time of its making.
std::optional<int> DayOf(const std::string& id) {
    const size_t dash = id.rfind('-');
    if (dash == std::string::npos) return std::nullopt;
    const std::optional<double> made = Util::ParseTimeStamp(std::string_view(id).substr(dash + 1));
    if (!made) return std::nullopt;
    return static_cast<int>(*made / dayLength);
}

// Whether an earlier day's claim that the record does not hold may still be answered as it was. The server answers
// again only its latest grants, as many as the record remembers, so not one with that many later claims in the record;
// and it grants once a day, so not one whose day another claim of the record took. Sent again, such a claim would be
// taken for today's.
bool MayBeAnsweredAgain(int day) {
    const UserData& player = Player();
    std::vector<std::string> held = player.EarlierDailyRewardClaims;
    held.push_back(player.DailyRewardClaim);
    size_t later = 0;
    for (const std::string& id : held) {
        const std::optional<int> heldDay = DayOf(id);
        if (heldDay == day) return false;
        if (heldDay > day) ++later;
    }
    return later < UserData::dailyClaimsRemembered;
}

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
        DailyRewardReceiveRequest::SettlePendingClaim(static_cast<int>(answer.history.size()));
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
    auto pending = Pending();
    if (pending && pending->day != Today()) {
        // Its settling comes with the calendar, and decides whether today is still to be claimed.
        Log::Error("an earlier day's claim is not settled yet");
        UIPopupNavigation::Push("IAPRequestFail");
        const Task refused;
        refused.Complete(false);
        return refused;
    }
    if (!pending) {
        pending.emplace();
        pending->id = Device::Id() + "-" + Util::TimeStampText(Util::GetCurrentTimeStamp());
        pending->day = Today();
        pending->place = NetworkManager::instance->DailyRewardIndex;
        pending->kind = kind;
        pending->type = type;
        Settings::SetString(ClaimSetting(), pending->ToJSON());
        // A claim whose id is lost could not be settled after a lost answer, so it is not made.
        if (!Settings::Save()) {
            Settings::Delete(ClaimSetting());
            TellIfDeviceFull({cloud::Response::NoRoom});
            return Task::Completed(false);
        }
    }
    return Claim(pending->id, pending->day);
}

void DailyRewardReceiveRequest::SettlePendingClaim(int claimedDays) {
    const auto pending = Pending();
    // A calendar asked for before the server had it says nothing of it; its answer, or its failure, settles it.
    if (!pending || NetworkManager::instance->DailyClaimsInFlight.contains(pending->id)) return;
    if (Player().HoldsDailyRewardClaim(pending->id)) {
        // Its grant is in the record; the claim is forgotten once that is surely stored.
        Player().UploadData([id = pending->id] { Forget(id); });
        return;
    }
    // Unless the calendar has moved on since, the server never had it, and nothing was granted.
    if (pending->place >= 0 && claimedDays == pending->place) return Forget(pending->id);
    // An older game kept some without their day.
    const int day = pending->day >= 0 ? pending->day : DayOf(pending->id).value_or(Today());
    if (day != Today() && !MayBeAnsweredAgain(day)) {
        Log::Error("the daily claim {} of an earlier day is no longer answered, and is forgotten", pending->id);
        return Forget(pending->id);
    }
    DailyRewardReceiveRequest again(pending->kind, pending->type);
    again.answeredOnly = true;
    NetworkManager::instance->AddTask(again.Claim(pending->id, pending->day));
}

Task DailyRewardReceiveRequest::Claim(const std::string& id, int day) const {
    NetworkManager::instance->DailyClaimsInFlight.insert(id);
    // Once, though an answer that cannot be applied fails after it has landed.
    const auto landed = [id, hasLanded = std::make_shared<bool>(false)] {
        if (std::exchange(*hasLanded, true)) return;
        std::multiset<std::string>& inFlight = NetworkManager::instance->DailyClaimsInFlight;
        inFlight.erase(inFlight.find(id));
    };
    const auto onAnswer = [id, claimed = type, day, landed](const std::string& text) {
        landed();
        IAPResponse grant = IAPResponse::FromJSON(text);
        // An answer that came twice, or a claim whose grant has reached the record already, though later claims may
        // have followed it there.
        if (Player().HoldsDailyRewardClaim(id)) return;
        grant.IsSummary = claimed == RewardType::Card;
        grant.ShowPopupOnReceive = claimed == RewardType::Card || claimed == RewardType::Item;
        Log::Info("일일 보상 획득 성공");
        // The grant and the mark that it was given are saved together; an earlier day's claim leaves today's open.
        const auto mark = [id, isToday = day == Today()] {
            Player().MarkDailyRewardClaim(id);
            if (isToday) Player().ReceivedDailyReward = true;
        };
        RewardOpenDataManager::instance->PlayItemPayAnimation(grant, mark, [id] { Forget(id); });
    };
    // Asking again would be refused as well, and would hold back the claims of the days after it.
    const auto refused = [id, landed](const std::string& error) {
        landed();
        Log::Error("the daily claim {} is refused for good, and forgotten: {}", id, error);
        Forget(id);
    };
    // A kept claim that is settled by itself tells the player nothing, as no tap of theirs is waiting for it.
    return Send(
        "/api/v1/reward/daily/get", answeredOnly ? Failure::Silent : Failure::Shown, onAnswer,
        [landed](const std::string&) { landed(); }, id, refused);
}

void DailyRewardReceiveRequest::List(Fields& field) {
    ListGameId(field);
    field("kind", kind);
    if (answeredOnly) field("again", answeredOnly);
    ListDatabase(field);
    ListPlayerId(field);
}

}  // namespace game
