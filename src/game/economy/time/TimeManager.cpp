/*
 * Runs two routines side by side: one counts down to the next wing each frame, the other checks
 * once a second whether the day has ended. Login first settles what fell due while the game was
 * closed, then starts them. The next wing's due time is stored as a stamp in milliseconds, while
 * wingTimer holds the seconds left until it, so the two are converted wherever they meet.
 */
#include "game/economy/time/TimeManager.h"

#include "engine/device/Settings.h"
#include "game/app/network/NetworkManager.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/quest/QuestManager.h"

namespace game {

namespace {

// When the next wing is due. The record's copy is believed, since it is stored in one save with the wings that came
// due before it, also from a full device; the device's is read only for a record that an older game wrote.
constexpr const char* wingSetting = "WingPayTimeStamp";

std::optional<double> StoredWingTime() {
    const std::string& kept = Player().WingPayTimeStamp;
    return Util::ParseTimeStamp(kept.empty() ? Settings::GetString(wingSetting) : kept);
}

void StoreWingTime(double due) {
    Player().WingPayTimeStamp = Util::TimeStampText(due);
    Settings::SetString(wingSetting, Player().WingPayTimeStamp);
}

bool HasRoomForWing() {
    return Player().Wing < Player().GetMaxWingCount();
}

}  // namespace

REGISTER_COMPONENT(TimeManager);

void TimeManager::LoginUpdate() {
    // A second login would otherwise leave two wing routines, both taking time off the same timer.
    Stop();
    UserDataManager::instance->CheckUserLevel();
    CalculateWingAndTimer();
    CheckDayPass();
    StartRoutine(EnumRefreshDailyTimer());
}

void TimeManager::Stop() {
    StopAllRoutines();
    wingTimer = 0;
}

float TimeManager::GetWingTimerInterval() const {
    return Player().Royal ? 900 : 1800;
}

std::string TimeManager::GetWingTimer() const {
    // DecreaseTime can push the timer below zero until the routine's next pass, and that would
    // show as a negative time.
    const int seconds = std::max(0, ToInt(wingTimer));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void TimeManager::ResetWingTimer(bool resetTime) {
    const double now = Util::GetCurrentTimeStamp();
    const double interval = GetWingTimerInterval() * 1000.0;
    double due = resetTime ? now + interval : StoredWingTime().value_or(now + interval);
    // Moves a past due time on by whole intervals, which keeps its phase: 4000 seconds late at
    // 1800 gives 3 intervals, so the next wing is due in 1400 seconds.
    if (due < now) due += std::ceil((now - due) / interval) * interval;
    StoreWingTime(due);
    wingTimer = (due - now) / 1000;
}

void TimeManager::CalculateWingAndTimer() {
    const double now = Util::GetCurrentTimeStamp();
    // Read before ResetWingTimer overwrites the stamp. Without a stamp nothing is overdue. The
    // wing that was due counts as one and each interval since adds another, hence the + 1 below.
    const double overdue = (now - StoredWingTime().value_or(now)) / 1000;
    UserDataManager::instance->IncreaseWing(overdue > 0 ? ToInt(overdue / GetWingTimerInterval() + 1) : 0, false,
                                            false);
    if (HasRoomForWing()) ResetWingTimer(false);
    StartRoutine(EnumWingTimer());
}

Routine TimeManager::EnumWingTimer() {
    while (true) {
        // The wait comes first, so that the continue below cannot loop without giving up the
        // frame. While the wings are full, the timer stands still.
        co_await NextFrame();
        if (!HasRoomForWing()) continue;
        wingTimer -= Time::Delta(Timebase::Real);
        if (wingTimer <= 0) GrantDueWings();
    }
}

// More than one is due after the game was put aside.
void TimeManager::GrantDueWings() {
    UserDataManager::instance->IncreaseWing(ToInt(-wingTimer / GetWingTimerInterval() + 1), false, false);
    if (HasRoomForWing()) ResetWingTimer(true);
    // The upload comes last, so that the wings and the new due time are saved together.
    Player().UploadData();
}

TimeSpan TimeManager::GetDailyRefreshLeftTimeSpan() const {
    return TimeSpan(std::llround(LocalDataBase::instance->NextDayTimeStamp - Util::GetCurrentTimeStamp()));
}

std::string TimeManager::GetRefreshLeftTime() const {
    const std::chrono::hh_mm_ss left(std::max(GetDailyRefreshLeftTimeSpan(), TimeSpan::zero()));
    if (left.hours().count() >= 1) return fmt::format("{}h {}m", left.hours().count(), left.minutes().count());
    return fmt::format("{}m {}s", left.minutes().count(), left.seconds().count());
}

void TimeManager::CheckDayPass() {
    // A stamp that cannot be read counts as long ago; the reset replaces it.
    const double lastLogin = Util::ParseTimeStamp(Player().LastLoginTimeStamp).value_or(0);
    // A last login at 23:50 yesterday lies before today's 00:00 and brings the reset; one at 00:05
    // today does not.
    if (Util::StartOfDay(LocalDataBase::instance->DateTime) > Util::GetDateFromTimeStamp(lastLogin)) RefreshOnDayPass();
}

Routine TimeManager::EnumRefreshDailyTimer() {
    while (true) {
        // The loop never moves NextDayTimeStamp itself. It relies on the refresh to do so, or the
        // reset would repeat every second.
        if (GetDailyRefreshLeftTimeSpan() <= TimeSpan::zero()) RefreshOnDayPass();
        co_await Wait(1, Timebase::Real);
    }
}

void TimeManager::RefreshOnDayPass() {
    Log::Info("일일초기화!");
    UserData& player = Player();
    player.FreeWingCount = UserData::FreeWingsPerDay;
    player.ArenaData.ArenaEnterCount = 0;
    player.ReceivedDailyReward = false;
    QuestManager::instance->ResetQuest();
    Settings::SetString("RewardTimeStampCrystal", "0");
    Settings::SetString("RewardTimeStampWing", "0");
    UserDataManager::instance->RandomDailyShopItem();
    NetworkManager::instance->DailyRewardDataList.clear();
    NetworkManager::instance->RequestDailyRewardList([] { Settings::SetInt("DailyRewardPopup", 0); });
    // Stamped before the upload, so that the next login finds this day already dealt with.
    player.StampLogin();
    player.UploadData();
    LocalDataBase::instance->AddDay();
    EventOnDayPass.Raise();
}

}  // namespace game
