/*
 * Moves a freebie through waiting, available and received by comparing the clock with two stored
 * moments: the last claim in the player's record and the end of the wait in the device settings.
 * Refresh works the state out anew at each call, so it can be called as often as the display
 * needs. Claim checks the wait again and stamps the record once the purchase goes through.
 */
#include "game/lobby/quest/DailyQuestItem.h"

#include "engine/device/Settings.h"
#include "engine/ui/Text.h"
#include "game/app/ui/UIButton.h"
#include "game/data/Player.h"
#include "game/data/Util.h"
#include "game/economy/purchase/IAPManager.h"

namespace game {
namespace {

// One that is missing or cannot be read is long ago.
DateTime StoredMoment(const std::string& stamp) {
    return Util::GetDateFromTimeStamp(Util::ParseTimeStamp(stamp).value_or(0));
}

std::string Stamp(DateTime moment) {
    return Util::TimeStampText(Util::GetTimeStampFromDateTime(moment));
}

}  // namespace

REGISTER_COMPONENT(DailyQuestItem);

void DailyQuestItem::Bind(Binder& bind) {
    bind.Required("item", item);
    bind.Field("waitMinutes", waitMinutes);
    bind.Required("waitSetting", waitSetting);
    bind.Field("button", button);
    bind.Field("imageBlack", imageBlack);
    bind.Field("whileWaiting", whileWaiting);
    bind.Field("whileAvailable", whileAvailable);
    bind.Field("whileReceived", whileReceived);
    bind.Field("textPTimer", textPTimer);
    bind.Field("textPAmount", textPAmount);
    bind.Field("targetTransformItemImage", targetTransformItemImage);
}

void DailyQuestItem::OnCreated() {
    item.GetItemImage().Instantiate(targetTransformItemImage);
    textPAmount->text = fmt::format("+{}", item.SingleAmount);
}

void DailyQuestItem::Refresh() {
    const DateTime now = Util::GetCurrentDateTime();
    const DateTime today = Util::StartOfDay(now);
    // Any claim since the start of today closes the item for the day, whatever the wait says.
    if (StoredMoment(Player().*lastClaim) >= today) return SetReceived();

    // An end before today belongs to an earlier day, or was never set, so a new wait starts. With
    // 10 minutes and a first look at 09:00 it stores 09:10, and later calls leave that alone. A
    // wait begun at 23:55 ends at 00:05 and still counts on the new day. Without a wait the item
    // is available at once.
    if (waitMinutes > 0 && AvailableFrom() < today)
        Settings::SetString(waitSetting, Stamp(now + std::chrono::minutes(waitMinutes)));
    const TimeSpan left = AvailableFrom() - now;
    SetTimer(left);
    left <= std::chrono::seconds(1) ? SetReadyToReceive() : SetReady();
}

void DailyQuestItem::Claim() {
    const DateTime now = Util::GetCurrentDateTime();
    // The button may have been drawn some time ago, so the stored end decides, and an early press
    // only writes to the log.
    if (AvailableFrom() > now) {
        Log::Info("수령 가능 날짜:{}", Util::GeneralDateText(AvailableFrom()));
        return Log::Info("현재 시간:{}", Util::GeneralDateText(now));
    }
    // Stamped with the moment of asking, so that an answer after midnight does not use up the new day's.
    IAPManager::instance->TryPurchase(item, [self = Ref(this), field = lastClaim, now] {
        // The callback works on the captured field and moment, so the claim is recorded even if
        // the item has gone meanwhile; only the redraw needs it.
        Player().*field = Stamp(now);
        if (self) self->SetReceived();
    });
}

void DailyQuestItem::SetTimer(TimeSpan timeSpan) {
    // A wait that is already over would be negative and is shown as 0s. 90 seconds give "1m 30s",
    // 45 give "45s".
    const std::chrono::hh_mm_ss left(std::max(timeSpan, TimeSpan::zero()));
    const auto minutes = left.minutes().count();
    const auto seconds = left.seconds().count();
    textPTimer->text = minutes < 1 ? fmt::format("{}s", seconds) : fmt::format("{}m {}s", minutes, seconds);
}

// The three states exclude each other, and only Available lights the item and enables its button.
void DailyQuestItem::ShowState(State state) {
    whileWaiting->SetActive(state == State::Waiting);
    whileAvailable->SetActive(state == State::Available);
    whileReceived->SetActive(state == State::Received);
    imageBlack->SetActive(state != State::Available);
    button->SetEnabled(state == State::Available);
}

DateTime DailyQuestItem::AvailableFrom() const {
    return StoredMoment(Settings::GetString(waitSetting));
}

}  // namespace game
