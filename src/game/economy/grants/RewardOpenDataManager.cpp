#include "game/economy/grants/RewardOpenDataManager.h"

#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/economy/grants/IAPResponse.h"

namespace game {

REGISTER_COMPONENT(RewardOpenDataManager);

void RewardOpenDataManager::PlayItemPayAnimation(const IAPResponse& grant) {
    for (const auto& reward : grant.Card) {
        if (const auto card = Player().FindCard(reward->i)) {
            card->own = true;
            card->mt += reward->mt;
        }
    }
    UserDataManager& wallet = *UserDataManager::instance;
    if (grant.Coin > 0) wallet.IncreaseCoin(grant.Coin, true);
    if (grant.Crystal > 0) wallet.IncreaseCrystal(grant.Crystal, true);
    if (grant.Wing > 0) wallet.IncreaseWing(grant.Wing, true, true);
    if (grant.SpecialCardReward > 0) wallet.IncreaseSpecialCardReward(grant.SpecialCardReward, true);
    wallet.UploadUserData();
}

}  // namespace game
