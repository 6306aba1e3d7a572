// A section of the shop's list.
#pragma once

#include "engine/ui/controls/ListView.h"
#include "game/Prelude.h"

namespace game {

class ShopItemCellView : public CellView {
public:
    // Each time the list puts it to use.
    virtual void SetData() { RefreshCellView(); }
    // Switches each of its offers by what the player can pay.
    void RefreshCellView() override;
};

}  // namespace game
