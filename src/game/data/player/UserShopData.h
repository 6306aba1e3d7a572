// The player's shop statistics, for analytics: read at the boot, and saved after each grant of cards.
#pragma once

#include "game/data/record/NetworkData.h"

namespace game {

class UserShopData : public Record<UserShopData> {
public:
    int PurchaseCount = 0;
    int AccumSuperHeadMatCount = 0;
    int AccumHeadMatCount = 0;
    bool IsFirstPurchase = true;
    std::string ID;

private:
    void List(Fields& field) override {
        field("PurchaseCount", PurchaseCount);
        field("AccumSuperHeadMatCount", AccumSuperHeadMatCount);
        field("AccumHeadMatCount", AccumHeadMatCount);
        field("IsFirstPurchase", IsFirstPurchase);
        field("ID", ID);
    }
};

}  // namespace game
