// The entry of every purchase and grant.
#pragma once

#include "game/data/record/Callback.h"
#include "game/data/tables/SOItem.h"

namespace game {

class IAPManager : public Singleton<IAPManager> {
public:
    void TryPurchase(const SOItem& item, Callback onSuccess = {}, Callback onFail = {});
};

}  // namespace game
