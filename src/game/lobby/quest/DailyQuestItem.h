// A freebie of the quest view, which can be taken once a day. Its wait starts when the player first sees it that day,
// and is kept on the device.
#pragma once

#include "game/data/DateTime.h"
#include "game/data/tables/SOItem.h"

namespace engine {
class Text;
}

namespace game {

class UIButton;
class UserData;

class DailyQuestItem : public Component {
public:
    void Bind(Binder& bind) override;

    // Shows the state that the clock and the record give, starting the day's wait if need be.
    void Refresh();
    void Claim();

    void SetReady() { ShowState(State::Waiting); }
    void SetReadyToReceive() { ShowState(State::Available); }
    void SetReceived() { ShowState(State::Received); }
    void SetTimer(TimeSpan timeSpan);

    // Where the record keeps the moment at which it was last taken.
    std::string UserData::*lastClaim = nullptr;

private:
    enum class State { Waiting, Available, Received };

    void OnCreated() override;
    void ShowState(State state);
    DateTime AvailableFrom() const;

    SOItem item;
    int waitMinutes = 0;
    // The setting that holds the end of the wait.
    std::string waitSetting;

    Ref<UIButton> button;
    Ref<Object> imageBlack;
    Ref<Object> whileWaiting;
    Ref<Object> whileAvailable;
    Ref<Object> whileReceived;
    Ref<Text> textPTimer;
    Ref<Text> textPAmount;
    Ref<Object> targetTransformItemImage;
};

}  // namespace game
