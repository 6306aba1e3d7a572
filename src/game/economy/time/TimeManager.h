// The lobby's two clocks: the one that refills the wings, also while the game is closed, and the day, which turns at
// 00:00 UTC and brings new quests and a new daily shop.
#pragma once

#include "game/Prelude.h"
#include "game/data/DateTime.h"

namespace game {

class TimeManager : public Singleton<TimeManager> {
public:
    // Catches up with the time since the last login, and starts both clocks.
    void LoginUpdate();
    // Until the next login.
    void Stop();
    void RefreshOnDayPass();

    // Takes up the stored time of the next wing, or with `resetTime` starts a whole interval now.
    void ResetWingTimer(bool resetTime);
    // Seconds spent away.
    void DecreaseTime(float time) { wingTimer -= time; }
    float GetWingTimerInterval() const;
    // "29:59".
    std::string GetWingTimer() const;

    TimeSpan GetDailyRefreshLeftTimeSpan() const;
    // "5h 7m", or "42m 9s".
    std::string GetRefreshLeftTime() const;

    // The day has turned, and the quests and the daily shop are new.
    Event<> EventOnDayPass;

private:
    void CalculateWingAndTimer();
    void CheckDayPass();
    void GrantDueWings();
    Routine EnumWingTimer();
    Routine EnumRefreshDailyTimer();

    // Seconds until the next wing.
    double wingTimer = 0;
};

}  // namespace game
