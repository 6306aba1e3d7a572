#include "game/app/services/AdManager.h"

#include "cloud/Client.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/ToastManager.h"
#include "game/app/ui/UIPopup.h"

namespace game {

namespace {

constexpr float requestInterval = 3;

}  // namespace

REGISTER_COMPONENT(AdManager);

void AdManager::ShowRewardVideo(std::function<void()> action) {
    // Ours is ready as soon as it is asked for, so nobody has to wait for the next round of the routine.
    if (EnableRequestRewardVideo) RequestRewardVideo();
    if (!cloud::Client::IsReachable()) {
        Log::Warning("광고가 없음");
        return ToastManager::PrintToast(Localize("TOASTMSG_013"));
    }
    rewardVideoAction = std::move(action);
    if (!UIPopupNavigation::CheckIsActive("RewardVideo")) UIPopupNavigation::Push("RewardVideo");
}

void AdManager::RequestRewardVideo() {
    rewardVideoAction = nullptr;
    EnableRequestRewardVideo = !cloud::Client::IsReachable();
}

Routine AdManager::EnumRequestRewardVideo() {
    while (true) {
        if (EnableRequestRewardVideo && cloud::Client::Exists()) RequestRewardVideo();
        co_await Wait(requestInterval);
    }
}

void AdManager::PayReward() {
    if (const auto action = std::exchange(rewardVideoAction, {})) action();
}

}  // namespace game
