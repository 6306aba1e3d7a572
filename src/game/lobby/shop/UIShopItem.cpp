/*
 * Draws the offer's item once, at creation; after that only the button and the sold-out parts
 * change. RefreshOffer takes the sold-out state of a pass from the player's record, and
 * CheckCondition weighs that state together with the player's crystals and coins. Buy hands the
 * item to IAPManager, whose callback refreshes the shop's list, so that the offers are judged
 * again by the new balance. An offer may have no item, in which case nothing is drawn here and
 * this Buy does nothing.
 */
#include "game/lobby/shop/UIShopItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/Player.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/lobby/shop/UiViewShop.h"
#include "rules/Box.h"

namespace game {

REGISTER_COMPONENT(UIShopItem);

void UIShopItem::Bind(Binder& bind) {
    UIButton::Bind(bind);
    bind.Field("itemItem", itemItem);
    bind.Field("activateOnSoldOut", activateOnSoldOut);
    bind.Field("InActivateOnSoldOut", InActivateOnSoldOut);
    bind.Field("targetTransformItemImage", targetTransformItemImage);
    bind.Field("textPItemName", textPItemName);
    bind.Field("textPValue", textPValue);
    bind.Field("textPPrice", textPPrice);
    bind.Field("imagePriceIcon", imagePriceIcon);
    bind.Field("iconCoin", iconCoin);
    bind.Field("iconCrystal", iconCrystal);
    bind.Field("iconVideo", iconVideo);
    bind.Action("Buy", &UIShopItem::Buy);
    bind.Action("ShowPopupBoxProb", [] { UIPopupNavigation::Push("BoxProb"); });
}

void UIShopItem::OnCreated() {
    if (itemItem) ShowItem(*itemItem);
}

bool UIShopItem::CheckCondition() {
    if (isSoldOut) return false;
    // Both prices must be covered, and a price of 0 asks for nothing. Without an item, only the
    // sold-out flag counts.
    return !itemItem || (Player().Crystal >= itemItem->PriceCrystal && Player().Coin >= itemItem->PriceCoin);
}

void UIShopItem::RefreshOffer() {
    // Works in both directions: once the pass has ended, the flag is cleared and the offer
    // returns. Items that grant no pass keep the flag they have, so a daily offer stays sold out
    // through a refresh.
    if (itemItem && itemItem->GrantsVip) SetSoldOut(Player().Vip);
    if (itemItem && itemItem->GrantsRoyal) SetSoldOut(Player().Royal);
    RefreshButton();
}

void UIShopItem::Buy() {
    if (!itemItem) return;
    IAPManager::instance->TryPurchase(*itemItem, [] {
        // The shop's view may be gone by the time the purchase is through.
        if (UiViewShop::instance) UiViewShop::instance->RefreshScrollRect();
    });
}

void UIShopItem::ShowItem(const SOItem& item) {
    // Adds a new image under the target on each call and removes none, so this should run once for
    // each button.
    item.GetItemImage().Instantiate(targetTransformItemImage);
    textPItemName->text = Localize(item.GetProductID());

    const rules::BoxContents inside = rules::ContentsOf(item, Player().Level);
    // A box with cards shows their number: 20 normal, 5 magic, 1 epic and a legendMin of 0 give
    // 26. Otherwise the three amounts are added, so an item with 100 crystals and nothing else
    // shows 100.
    textPValue->text = inside.HasCards()
                           ? Localize("SCENE_SHOP_Cards", inside.normal + inside.magic + inside.epic + inside.legendMin)
                           : std::to_string(inside.coins + inside.crystals + inside.wings);

    // The first price above 0 is the one shown, crystals before coins.
    if (item.PriceCrystal > 0) return ShowPrice(iconCrystal, std::to_string(item.PriceCrystal));
    if (item.PriceCoin > 0) return ShowPrice(iconCoin, std::to_string(item.PriceCoin));
    ShowPrice(iconVideo, Localize("SCENE_SHOP_Free"));
    // Only items without a price get here, and the video icon stays just for those marked
    // IsRVItem.
    imagePriceIcon->object->SetActive(item.IsRVItem);
}

void UIShopItem::ShowPrice(const Sprite& icon, std::string price) {
    imagePriceIcon->sprite = icon;
    textPPrice->text = std::move(price);
}

void UIShopItem::SetSoldOut(bool value) {
    isSoldOut = value;
    // Only ever switches the button off. Switching it on again also depends on what the player can
    // pay, which is left to RefreshButton.
    if (isSoldOut) SetEnabled(false);
    for (const Ref<Object>& part : activateOnSoldOut) part->SetActive(isSoldOut);
    for (const Ref<Object>& part : InActivateOnSoldOut) part->SetActive(!isSoldOut);
}

}  // namespace game
