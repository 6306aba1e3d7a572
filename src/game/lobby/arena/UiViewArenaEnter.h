// Sells the arena's tickets.
#pragma once

#include "game/app/ui/UIView.h"

namespace game {

class UiViewArenaEnter : public Singleton<UiViewArenaEnter, UIView> {
public:
    // In crystals, for today's next entry.
    static int GetArenaFee();
    // Grants a ticket and starts a new deck. It neither counts the entry nor takes the fee.
    static void BuyArenaTicket();
};

}  // namespace game
