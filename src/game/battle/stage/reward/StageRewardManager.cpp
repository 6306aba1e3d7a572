#include "game/battle/stage/reward/StageRewardManager.h"

#include "engine/device/Settings.h"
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

// The product ids of the run items that the player has not received yet, each followed by a space.
std::string OwedSetting() {
    return "OwedRunItems/" + UserDataManager::AuthUID;
}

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
    // In front, where it is the next to be asked for.
    Settings::SetString(OwedSetting(), item.ProductID + " " + Settings::GetString(OwedSetting()));
    PayOwedItem([] { LoadingManager::instance->MoveSceneMain(); });
}

void StageRewardManager::PayOwedItem(const std::function<void()>& onFail) {
    const std::string owed = Settings::GetString(OwedSetting());
    const size_t end = owed.find(' ');
    const SOItem* item = SOItem::Find(owed.substr(0, end));
    if (!item || std::exchange(isAsking, true)) return;
    IAPManager::instance->TryPurchase(
        item->AsGift(),
        [this, rest = owed.substr(end + 1)] {
            isAsking = false;
            Settings::SetString(OwedSetting(), rest);
        },
        [this, onFail] {
            isAsking = false;
            if (onFail) onFail();
        });
}

void StageRewardManager::PayReward() {
    if (const auto reward = std::exchange(inGameReward, std::nullopt)) Pay(*reward);
    PayOwedItem();
    if (const auto topBar = UiViewNormal::instance) topBar->UpdateContent();
}

}  // namespace game
