// Puts what the game server has granted into the player's record, and shows it. The record holds the whole grant from
// the first moment; the box, the cards and the wallet's counting up are only a show.
#pragma once

#include "game/Prelude.h"
#include "game/data/record/Callback.h"

namespace game {

class IAPResponse;
class UIView;

class RewardOpenDataManager : public Singleton<RewardOpenDataManager> {
public:
    // Credits the grant, calls `beforeSaving`, saves the record, and starts the show. `onSaved` runs once the record
    // with the grant is stored.
    void PlayItemPayAnimation(const IAPResponse& response, const Callback& beforeSaving = {}, Callback onSaved = {});
    // Ends the show: the lobby counts the grant's resources up into the wallet.
    void PayAction(const IAPResponse& response);
    // Redraws the view after each grant while it is open, by its UpdateContent or else by `redraw`. The wallet leads
    // to the shop from any full view, so the player may come back to one richer.
    void RedrawWhenPaid(UIView* view, Callback redraw = {});

    // The product id of the last grant, for the quests.
    std::string CurrentRewardName;

private:
    void Credit(const IAPResponse& response);

    Event<> EventOnPaid;
};

}  // namespace game
