#include "game/battle/stage/reward/StageRewardManager.h"

#include "game/app/loading/LoadingManager.h"
#include "game/app/network/ServerRequest.h"
#include "game/battle/hud/UIAnimationBase.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/databases/DBRank.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/lobby/home/UiViewNormal.h"

namespace game {

REGISTER_COMPONENT(StageRewardManager);

namespace {

// Adds won medals to the region's score.
class MedalRequest : public ServerRequest {
public:
    explicit MedalRequest(int count) : count(count) {}

    void SendRequest() const {
        Send("/api/v1/trophy/set", Failure::Silent, {},
             [](const std::string& error) { Log::Error("메달 갱신 요청 오류 {}", error); });
    }

private:
    void List(Fields& field) override {
        ListPlayerId(field);
        field.Constant("regionId", static_cast<int>(Player().Region));
        field("count", count);
    }

    int count;
};

void Pay(const StageReward& reward) {
    UserData& player = Player();
    player.SetUserMMR(player.MMR + reward.LevelExp);
    UserDataManager::instance->CheckLevelUp();
    player.CardReward += reward.CardReward;
    player.PremiumCardReward += reward.PremiumCardReward;
    player.Medal += reward.Medal;
    if (reward.Medal > 0) MedalRequest(reward.Medal).SendRequest();
    player.Coin += reward.Gold;
    player.UploadData();
    DBRank::instance->UploadRankData();
}

}  // namespace

void StageRewardManager::SetReward(StageReward reward) {
    reward.RollExp();
    inGameReward = std::move(reward);
    UIAnimationBase::instance->SetRewardUI(*inGameReward);
}

void StageRewardManager::PayInGameReward() {
    const SOItem item = *std::exchange(inGameReward->item, std::nullopt);
    IAPManager::instance->TryPurchase(item, {}, [this, item] {
        owedItems.push_back(item);
        LoadingManager::instance->MoveSceneMain();
    });
}

void StageRewardManager::PayOwedItem() {
    if (owedItems.empty()) return;
    const SOItem item = owedItems.back();
    owedItems.pop_back();
    IAPManager::instance->TryPurchase(item, {}, [this, item] { owedItems.push_back(item); });
}

void StageRewardManager::PayReward() {
    if (const auto reward = std::exchange(inGameReward, std::nullopt)) Pay(*reward);
    PayOwedItem();
    if (const auto topBar = UiViewNormal::instance) topBar->UpdateContent();
}

}  // namespace game
