// Plays a rewarded video on request. The game carries no advertising: the "video" is a few seconds of heads at play.
#pragma once

#include "game/Prelude.h"

namespace game {

class AdManager : public Singleton<AdManager> {
public:
    // Runs the action when the video has been watched to its end, before it closes. A later request replaces the
    // action.
    void ShowRewardVideo(std::function<void()> action);
    // For the video.
    void PayReward();

private:
    std::function<void()> rewardVideoAction;
};

}  // namespace game
