#include "game/app/services/AdManager.h"

#include "cloud/Client.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/ToastManager.h"
#include "game/app/ui/UIPopup.h"

namespace game {

REGISTER_COMPONENT(AdManager);

void AdManager::ShowRewardVideo(std::function<void()> action) {
    if (!cloud::Client::IsReachable()) {
        Log::Warning("광고가 없음");
        return ToastManager::PrintToast(Localize("TOASTMSG_013"));
    }
    rewardVideoAction = std::move(action);
    if (!UIPopupNavigation::CheckIsActive("RewardVideo")) UIPopupNavigation::Push("RewardVideo");
}

void AdManager::PayReward() {
    if (const auto action = std::exchange(rewardVideoAction, {})) action();
}

}  // namespace game
