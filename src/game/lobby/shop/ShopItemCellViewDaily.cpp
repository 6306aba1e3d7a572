/*
 * Builds the daily offers' buttons anew from the player's record whenever the list fills or
 * refreshes this cell, so purchases, re-rolls and a new day show without any copy of the offers
 * kept here. BuildSlots empties each place and has BuildSlot choose a template by the offer's
 * text. The slot number ties it together: it indexes the offers and the sold-out flags alike, and
 * the button keeps it to mark its own flag after a purchase.
 */
#include <cstdio>

#include "engine/ui/Text.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/time/TimeManager.h"
#include "game/lobby/shop/ShopItemCellView.h"
#include "game/lobby/shop/UIDailyShopItem.h"
#include "game/lobby/shop/UIDailyShopItemCard.h"

namespace game {

// The daily shop: a button for each of the offers that the record holds, as "Free_NAME", "Item_NAME" or
// "Card_HEAD_COUNT_PRICE". One that cannot be read leaves its place empty.
class ShopItemCellViewDaily : public ShopItemCellView {
public:
    void Bind(Binder& bind) override {
        bind.Field("slotTransformList", slotTransformList);
        bind.Required("slotTemplates", slotTemplates);
        bind.Field("textPDailyShopLeftTime", textPDailyShopLeftTime);
    }

    void SetData() override {
        Log::Info("SetData");
        BuildSlots();
    }

    // The base version only refreshes the buttons that are there. After a re-roll the buttons
    // themselves must be replaced.
    void RefreshCellView() override {
        Log::Info("RefreshCellView");
        BuildSlots();
    }

private:
    void Update() override { textPDailyShopLeftTime->text = TimeManager::instance->GetRefreshLeftTime(); }

    void BuildSlots() {
        const UserData& player = Player();
        for (int slot = 0; slot < std::ssize(slotTransformList); ++slot) {
            // Emptied before the length check, so that places past the end of a shorter offer list
            // lose their old buttons too.
            slotTransformList[slot]->DestroyChildren();
            if (slot >= std::ssize(player.DailyShopItemList)) continue;
            const Ref<UIShopItem> button = BuildSlot(player.DailyShopItemList[slot], slot);
            // Offers past the end of the sold-out list count as still on sale.
            if (button && slot < std::ssize(player.DailyShopSoldOut) && player.DailyShopSoldOut[slot])
                button->SoldOut();
        }
    }

    Ref<UIShopItem> BuildSlot(const std::string& offer, int slot) {
        int index = 0, count = 0, price = 0;
        // All three numbers must be read: "Card_12_30_500" is 30 cards of head 12 for 500 coins,
        // while "Card_12_30" yields two and falls through to the template lookup. The limit of
        // nine digits keeps each number within an int.
        if (std::sscanf(offer.c_str(), "Card_%9d_%9d_%9d", &index, &count, &price) == 3) {
            const Head* head = LocalDataBase::instance->FindHead(index);
            if (!head) return nullptr;
            const auto card =
                Instantiate(slotTemplates.at("Card"), slotTransformList[slot])->Get<UIDailyShopItemCard>();
            card->Init(*head, count, price, slot);
            return card;
        }
        if (offer.starts_with("Item_")) Log::Info("{}", offer);
        // The "Card" template needs a head, a count and a price, so a record that says just "Card"
        // must not reach it through the plain lookup.
        if (offer == "Card" || !slotTemplates.contains(offer)) return nullptr;
        const auto item = Instantiate(slotTemplates.at(offer), slotTransformList[slot])->Get<UIDailyShopItem>();
        item->Init(slot);
        return item;
    }

    std::vector<Ref<Object>> slotTransformList;
    // By the offer's text, or "Card" for all card offers.
    std::map<std::string, Data> slotTemplates;
    Ref<Text> textPDailyShopLeftTime;
};

REGISTER_COMPONENT(ShopItemCellViewDaily);

}  // namespace game
