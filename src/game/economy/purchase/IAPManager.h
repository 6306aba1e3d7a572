// The entry of every purchase and grant: it checks the wallet, has a crystal price confirmed or a video watched, and
// asks the game server for the item.
#pragma once

#include "game/data/record/Callback.h"
#include "game/data/tables/SOItem.h"

namespace game {

class IAPResponse;

class IAPManager : public Singleton<IAPManager> {
public:
    // The product that uses up one of the day's free videos.
    static constexpr std::string_view FreeWingProduct = "vzt_item_Wing_ad";

    // `onSuccess` marks whatever was claimed. The price and the goods are in the player's record by then, and the
    // record is saved right after it, so that all three are stored together. `onFail` runs with the failure popup open
    // and nothing paid. Neither runs when the wallet is short or the player backs out. `onSaved` runs once that save
    // is stored, for what may only follow it. Wrap one that touches a screen in WhileAlive.
    void TryPurchase(const SOItem& item, Callback onSuccess = {}, Callback onFail = {}, Callback onSaved = {});
    // Buys `count` cards of one head for `price` coins.
    void GetCardReward(int headIndex, int count, int price, Callback onSuccess = {}, Callback onFail = {});
    // What follows the confirmation or the video. The screen takes no touches until the server has answered. A refusal
    // that asking again would meet too runs `onRefused` in place of `onFail`, if given.
    void SendPurchaseRequest(const SOItem& item, Callback onSuccess = {}, Callback onFail = {}, Callback onSaved = {},
                             Callback onRefused = {});
    // Asks again, once a session, for the grants of videos that an earlier session watched and never heard the answer
    // for, at their price. One whose price the wallet no longer holds is told and dropped, as it is after the video,
    // and one that the server refuses for good is dropped.
    void AskForWatchedVideos();

private:
    // The video has been watched: the record owes its grant, and says so before the grant is asked for. A failure
    // changes nothing, as for any purchase.
    void SendVideoRequest(const SOItem& item, const Callback& onSuccess, const Callback& onFail,
                          const Callback& onSaved);
    bool CanAfford(const SOItem& item) const;
    // Tells the player when it cannot.
    bool StillAffords(const SOItem& item) const;
    void PurchaseSuccess(const SOItem& item, const IAPResponse& response, const Callback& onSuccess,
                         const Callback& onSaved);
    void PurchaseFail(const std::string& text, const Callback& onFail);

    // The prices of unanswered requests. They leave the record only together with the goods' arrival, so that no save
    // made meanwhile holds the one without the other.
    int reservedCoin = 0;
    int reservedCrystal = 0;
    // The products of this session's videos whose grant is being asked for.
    std::vector<std::string> videosAskedFor;
    // The account whose earlier videos have been asked for.
    std::string videosSettledFor;
};

}  // namespace game
