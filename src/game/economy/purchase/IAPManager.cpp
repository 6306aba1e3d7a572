/*
 * Takes a purchase from the wallet check through confirmation or video to the server's answer.
 * TryPurchase chooses the path, and they all meet in SendPurchaseRequest, which reserves the price
 * while the request is open and frees it on either answer. Only a success takes the price from the
 * wallet. Grants for watched videos are also written to the player's record, from which
 * AskForWatchedVideos takes up those left unanswered.
 */
#include "game/economy/purchase/IAPManager.h"

#include "game/app/network/NetworkManager.h"
#include "game/app/services/AdManager.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/ToastManager.h"
#include "game/data/Player.h"
#include "game/data/UserDataManager.h"
#include "game/economy/grants/RewardOpenDataManager.h"
#include "game/economy/purchase/IAPRequest.h"
#include "game/economy/purchase/UiViewPayCheck.h"

namespace game {

REGISTER_COMPONENT(IAPManager);

void IAPManager::TryPurchase(const SOItem& item, Callback onSuccess, Callback onFail, Callback onSaved) {
    if (!CanAfford(item)) return;
    // The lambdas copy the item and the callbacks, since the confirmation or the video can end
    // long after the caller's item is gone, such as the local one in GetCardReward.
    const Callback send = [=, this] { SendPurchaseRequest(item, onSuccess, onFail, onSaved); };
    // A crystal price is tested first, so an item that has one is confirmed and shows no video,
    // even if IsRVItem is set.
    if (item.PriceCrystal > 0) {
        UIViewNavigation::Push<UiViewPayCheck>("PayCheck")->SetDelegate(item, send);
    } else if (item.IsRVItem) {
        AdManager::instance->ShowRewardVideo([=, this] { SendVideoRequest(item, onSuccess, onFail, onSaved); });
    } else {
        send();
    }
}

void IAPManager::GetCardReward(int headIndex, int count, int price, Callback onSuccess, Callback onFail) {
    SOItem cardItem;
    cardItem.ItemType = ItemType::Card;
    cardItem.IsSummary = true;
    cardItem.CardIndex = headIndex;
    cardItem.CardAmount = count;
    cardItem.PriceCoin = price;
    TryPurchase(cardItem, std::move(onSuccess), std::move(onFail));
}

void IAPManager::SendPurchaseRequest(const SOItem& item, Callback onSuccess, Callback onFail, Callback onSaved,
                                     Callback onRefused) {
    const auto request = IAPRequest::For(item);
    if (!request) return Log::Fault("'{}' is not an item that the game server sells", item.ProductID);
    // Checked again because time has passed since TryPurchase. Returning here runs none of the
    // callbacks.
    if (!StillAffords(item)) return;

    // Copies the two prices, so that exactly what was reserved is given back later.
    const auto reserve = [this, coin = item.PriceCoin, crystal = item.PriceCrystal](int sign) {
        reservedCoin += sign * coin;
        reservedCrystal += sign * crystal;
    };
    // Wraps a failure callback so that the reservation is gone before it runs, and a retry from
    // inside it sees the whole wallet.
    const auto failing = [=, this](const Callback& then) {
        return [=, this](const std::string& text) {
            reserve(-1);
            PurchaseFail(text, then);
        };
    };
    reserve(1);
    const Task task = request->SendRequest(
        [=, this](const IAPResponse& response) {
            // The reservation ends just before PurchaseSuccess takes the real price, or the price
            // would count twice against the wallet.
            reserve(-1);
            Guard([&] { PurchaseSuccess(item, response, onSuccess, onSaved); });
        },
        failing(onFail), onRefused ? failing(onRefused) : ServerRequest::OnText());
    NetworkManager::instance->AddTask(task, true);
}

namespace {

// Removes a single entry, since the same product can be waiting more than once. A product that is
// not listed changes nothing.
void ForgetOne(std::vector<std::string>& products, const std::string& product) {
    if (const auto found = std::ranges::find(products, product); found != products.end()) products.erase(found);
}

}  // namespace

void IAPManager::SendVideoRequest(const SOItem& item, const Callback& onSuccess, const Callback& onFail,
                                  const Callback& onSaved) {
    // Nothing is owed for a video whose price is gone.
    if (!StillAffords(item)) return;
    const std::string product = item.ProductID;
    // Stored before the request goes out, so that a game closed before the answer still finds the
    // debt in a later session.
    Player().OwedVideoGrants.Add(product, {item.PriceCoin, item.PriceCrystal});
    Player().UploadData();
    // Keeps AskForWatchedVideos from asking a second time for a grant that is already under way.
    videosAskedFor.push_back(product);
    SendPurchaseRequest(
        item,
        [=, this] {
            // No upload is needed here, as the record is saved right after this callback. The
            // failure below has no such save and uploads for itself.
            ForgetOne(videosAskedFor, product);
            Player().OwedVideoGrants.Forget(product);
            if (onSuccess) onSuccess();
        },
        [=, this] {
            ForgetOne(videosAskedFor, product);
            Player().OwedVideoGrants.Forget(product);
            Player().UploadData();
            if (onFail) onFail();
        },
        onSaved);
}

void IAPManager::AskForWatchedVideos() {
    // The exchange notes the account and compares the previous one in a single step, so a repeated
    // call does nothing, while another account gets its own turn.
    if (std::exchange(videosSettledFor, UserDataManager::AuthUID) == UserDataManager::AuthUID) return;
    // A copy, because the loop and the callbacks remove entries from the record itself.
    OwedVideoGrants earlier = Player().OwedVideoGrants;
    for (const std::string& product : videosAskedFor) earlier.Forget(product);
    for (const auto& [product, soldAt] : earlier.grants) {
        const SOItem* found = SOItem::Find(product);
        if (!found) Log::Error("the video's product '{}' is not in the catalogue, and is dropped", product);
        // The video is watched, so its price is the one it was sold at, paid with the grant; an older game kept only
        // the product, which has today's.
        SOItem item = found ? *found : SOItem();
        if (soldAt) {
            item.PriceCoin = soldAt->Coin;
            item.PriceCrystal = soldAt->Crystal;
        }
        // Each request sent reserves its price, so the next grant in the loop is measured against
        // what is left.
        if (found && StillAffords(item)) {
            const auto forget = [product] { Player().OwedVideoGrants.Forget(product); };
            // The empty failure callback leaves the grant in the record, to be asked for again in
            // a later session. Only a success or a final refusal removes it.
            SendPurchaseRequest(item, forget, {}, {}, [forget, product] {
                Log::Error("the game server refused the video's grant '{}' for good, and it is dropped", product);
                forget();
                Player().UploadData();
            });
            continue;
        }
        // Reached when the product is unknown or its price is no longer covered.
        Player().OwedVideoGrants.Forget(product);
        Player().UploadData();
    }
}

bool IAPManager::CanAfford(const SOItem& item) const {
    // Open requests count as spent: with 100 coins and 80 reserved, an item for 30 is refused
    // because only 20 are free.
    return Player().Crystal - reservedCrystal >= item.PriceCrystal && Player().Coin - reservedCoin >= item.PriceCoin;
}

// The wallet may have changed during the confirmation or the video, which the player sat through for this.
bool IAPManager::StillAffords(const SOItem& item) const {
    if (CanAfford(item)) return true;
    ToastManager::PrintToast(Localize("PURCHASE_NoLongerAfford"));
    return false;
}

void IAPManager::PurchaseSuccess(const SOItem& item, const IAPResponse& response, const Callback& onSuccess,
                                 const Callback& onSaved) {
    Log::Info("구매 성공");
    if (item.ProductID == FreeWingProduct) Player().FreeWingCount = std::max(0, Player().FreeWingCount - 1);
    // The price is taken before the response is handed on, so that it has left the record when
    // onSuccess runs.
    UserDataManager::instance->DecreaseCoin(item.PriceCoin);
    UserDataManager::instance->DecreaseCrystal(item.PriceCrystal);
    RewardOpenDataManager::instance->PlayItemPayAnimation(response, onSuccess, onSaved);
}

// There is nothing to refund, since the price was only reserved and the caller has already freed
// it.
void IAPManager::PurchaseFail(const std::string& text, const Callback& onFail) {
    Log::Info("구매 실패 -> 심각한 상황 어째서 실패했는지 확인해봐야함");
    Log::Info("{}", text);
    if (onFail) onFail();
}

}  // namespace game
