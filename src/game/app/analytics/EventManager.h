// Tells analytics what the player does, and marks the moments at which the game is put aside, taken up again and ended.
#pragma once

#include "game/Prelude.h"

namespace game {

class EventManager : public Singleton<EventManager> {
public:
    // The account id goes first, as "param1", and these follow it.
    void SendAnalyticsEvent(const std::string& eventName, const std::vector<std::string>& params = {});

private:
    void OnCreated() override;
    void OnPause();
    void OnResume();

    // When the game was put aside, while it is.
    std::optional<double> tempTimeStamp;
};

}  // namespace game
