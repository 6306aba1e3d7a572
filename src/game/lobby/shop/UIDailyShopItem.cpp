/*
 * Buys a daily offer and records the sale under its slot number, which the button gets from Init.
 */
#include "game/lobby/shop/UIDailyShopItem.h"

#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/economy/quest/QuestManager.h"

namespace game {

REGISTER_COMPONENT(UIDailyShopItem);

void UIDailyShopItem::Init(int slot) {
    slotIndex = slot;
    RefreshButton();
}

void UIDailyShopItem::Buy() {
    const SOItem& item = itemItem.value();
    // An item counts as free for the quest when it has neither a crystal nor a coin price, unless
    // it is a package.
    if (item.ItemType != ItemType::Package && item.PriceCrystal + item.PriceCoin <= 0)
        QuestManager::SendQuestEvent(QuestEventPoint::FreeItemOpen);
    IAPManager::instance->TryPurchase(item, MarkSoldOut());
}

Callback UIDailyShopItem::MarkSoldOut() {
    // The list may rebuild its buttons before the purchase is through, so the callback carries its
    // own slot and day end. The record is marked even when the button is gone.
    return [self = Ref(this), slot = slotIndex, dayEnd = LocalDataBase::instance->NextDayTimeStamp] {
        if (LocalDataBase::instance->NextDayTimeStamp != dayEnd) return;
        Player().DailyShopSoldOut.at(slot) = true;
        if (self) self->SoldOut();
    };
}

}  // namespace game
