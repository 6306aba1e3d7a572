// An offer of the daily shop, which can be bought once until the day turns.
#pragma once

#include "game/data/record/Callback.h"
#include "game/lobby/shop/UIShopItem.h"

namespace game {

class UIDailyShopItem : public UIShopItem {
public:
    void Init(int slot);

protected:
    void Buy() override;
    // For a purchase that starts now. If the day turns before it is through, the new day's offer stays on sale.
    Callback MarkSoldOut();

private:
    int slotIndex = 0;
};

}  // namespace game
