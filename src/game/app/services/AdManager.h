// Plays a rewarded video on request. The game carries no advertising: the "video" is a few seconds of heads at play.
#pragma once

#include "game/Prelude.h"

namespace game {

class AdManager : public Singleton<AdManager> {
public:
    // Runs the action when the video has been watched to its end, before it closes. A later request replaces the
    // action.
    void ShowRewardVideo(std::function<void()> action);
    // Forgets the last action, and gets a video ready. There is none while the network is down.
    void RequestRewardVideo();

    // What the video reports.
    void PayReward();
    void OnVideoClosed() { EnableRequestRewardVideo = true; }

private:
    void OnFirstFrame() override { StartRoutine(EnumRequestRewardVideo()); }
    Routine EnumRequestRewardVideo();

    std::function<void()> rewardVideoAction;
    // False while a video waits or plays.
    bool EnableRequestRewardVideo = true;
};

}  // namespace game
