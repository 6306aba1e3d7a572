/*
 * Sends named events to the cloud's analytics, and turns the application's pause, resume and quit
 * signals into session events. A pause also stores a time stamp, which the next resume takes out
 * and hands to TimeManager as time spent away.
 */
#include "game/app/analytics/EventManager.h"

#include "cloud/Client.h"
#include "engine/device/Application.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/economy/time/TimeManager.h"

namespace game {

REGISTER_COMPONENT(EventManager);

void EventManager::OnCreated() {
    Application::paused.Subscribe(this, [this] { OnPause(); });
    Application::resumed.Subscribe(this, [this] { OnResume(); });
    Application::quitting.Subscribe(this, [this] { SendAnalyticsEvent("ses_end"); });
}

void EventManager::SendAnalyticsEvent(const std::string& eventName, const std::vector<std::string>& params) {
    // Without a client the event is dropped, not kept for later.
    if (!cloud::Client::Exists()) return;
    cloud::Analytics::Params named{{"param1", UserDataManager::AuthUID}};
    // The size is read before the new entry is in, so the first value becomes param2 and the
    // second param3.
    for (const std::string& value : params) named.emplace_back(fmt::format("param{}", named.size() + 1), value);
    cloud::Client::Current().analytics.Log(eventName, named);
}

void EventManager::OnPause() {
    SendAnalyticsEvent("ses_pause");
    tempTimeStamp = Util::GetCurrentTimeStamp();
}

void EventManager::OnResume() {
    SendAnalyticsEvent("ses_resume");
    // The exchange empties the stamp, so a resume with no pause before it changes no time. Stamps
    // 90500 apart give 90.5.
    if (const auto pausedAt = std::exchange(tempTimeStamp, std::nullopt)) {
        TimeManager::instance->DecreaseTime(static_cast<float>((Util::GetCurrentTimeStamp() - *pausedAt) / 1000));
    }
}

}  // namespace game
