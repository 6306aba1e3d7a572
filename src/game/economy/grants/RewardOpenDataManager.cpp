/*
 * Credits a grant to the player's record in memory, asks for the record to be saved, then either
 * opens the reward popup or raises the wallet events at once. Credit changes the balances first,
 * so PayAction works backwards from the new balance to find where the counting starts. When the
 * popup opens, PayAction is left to the popup's closing. The event that PayAction raises last is
 * what redraws the views registered through RedrawWhenPaid.
 */
#include "game/economy/grants/RewardOpenDataManager.h"

#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/economy/grants/IAPResponse.h"
#include "game/economy/opening/UiViewRewardOpen.h"
#include "game/economy/quest/QuestManager.h"
#include "game/lobby/home/UiViewMain.h"
#include "game/lobby/inbox/ButtonNoticeManager.h"

namespace game {
namespace {

constexpr std::chrono::days royalPassLength{29};
constexpr int firstSuperHead = 500;

// The sum is taken in double, so a large balance plus a gain can't overflow int before ToInt
// converts it back. A zero or negative gain changes nothing.
void Add(int& balance, int gain) {
    if (gain > 0) balance = ToInt(static_cast<double>(balance) + gain);
}

// The balance already holds the gain, so the start comes from subtraction: balance 120 with gain
// 20 raises (100, 120). The start is clamped at zero.
void PlayGain(const Event<int, int>& onGain, int balance, int gain) {
    if (gain > 0) onGain.Raise(std::max(0, balance - gain), balance);
}

}  // namespace

REGISTER_COMPONENT(RewardOpenDataManager);

void RewardOpenDataManager::PlayItemPayAnimation(const IAPResponse& response, const Callback& beforeSaving,
                                                 Callback onSaved) {
    std::map<int, CardData> cardsBefore;
    // Copied before Credit, which changes mt and own in place; the popup needs the old values to
    // tell which heads are new.
    for (const auto& entry : response.Card) cardsBefore.emplace(entry->i, *Player().FindCard(entry->i));
    Credit(response);
    if (beforeSaving) Guard(beforeSaving);
    Player().UploadData(std::move(onSaved));
    if (!response.Card.empty()) DBUniqueStatic::instance->UploadShopData();

    const bool isCard = response.ItemType == rules::ItemType::Card;
    // Cards get the popup whatever ShowPopupOnReceive says, Single never does, and the other types
    // follow the flag.
    if (isCard || (response.ItemType != rules::ItemType::Single && response.ShowPopupOnReceive)) {
        UIPopupNavigation::Push<UiViewRewardOpen>("RewardOpen")
            ->UpdateContent(response, isCard || response.IsSummary, std::move(cardsBefore));
    } else {
        if (response.Royal && UiViewMain::instance) UiViewMain::instance->UpdateContent();
        PayAction(response);
    }
    CurrentRewardName = response.ProductID;
    QuestManager::SendQuestEvent(QuestEventPoint::ItemOpen);
}

void RewardOpenDataManager::Credit(const IAPResponse& response) {
    UserData& player = Player();
    Add(player.Wing, response.Wing);
    Add(player.Coin, response.Coin);
    Add(player.Crystal, response.Crystal);
    Add(player.SpecialCardReward, response.SpecialCardReward);
    if (response.Vip) player.Vip = true;
    if (response.Royal) {
        player.Royal = true;
        player.RoyalEndDate = Util::GeneralDateText(Util::GetCurrentDateTime() + royalPassLength);
    }
    UserShopData& shop = DBUniqueStatic::instance->UserShopData;
    for (const auto& entry : response.Card) {
        CardData& card = *player.FindCard(entry->i);
        Add(entry->i >= firstSuperHead ? shop.AccumSuperHeadMatCount : shop.AccumHeadMatCount, entry->mt);
        Add(card.mt, entry->mt);
        // The exchange returns the old flag, so the notice goes out just for a head that wasn't
        // owned until now.
        if (!std::exchange(card.own, true)) ButtonNoticeManager::SendNoticeEvent("buttonDeck");
    }
}

void RewardOpenDataManager::PayAction(const IAPResponse& response) {
    const UserData& player = Player();
    const UserDataManager& wallet = *UserDataManager::instance;
    PlayGain(wallet.EventOnWingGain, player.Wing, response.Wing);
    PlayGain(wallet.EventOnCoinGain, player.Coin, response.Coin);
    PlayGain(wallet.EventOnCrystalGain, player.Crystal, response.Crystal);
    PlayGain(wallet.EventOnSpecialCardRewardGain, player.SpecialCardReward, response.SpecialCardReward);
    EventOnPaid.Raise();
}

void RewardOpenDataManager::RedrawWhenPaid(UIView* view, Callback redraw) {
    EventOnPaid.Subscribe(view, [view, redraw] {
        if (view->CheckIsActive()) redraw ? redraw() : view->UpdateContent();
    });
}

}  // namespace game
