/*
 * Sells cards at a price that comes from Init and not from a catalogue item, which is why the
 * check of the player's coins, the purchase and the texts are all done here. The sold-out flag and
 * the slot's record remain with the base classes.
 */
#include "game/lobby/shop/UIDailyShopItemCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/tables/Head.h"
#include "game/economy/cards/HeadCard.h"
#include "game/economy/cards/HeadTexts.h"
#include "game/economy/purchase/IAPManager.h"

namespace game {

REGISTER_COMPONENT(UIDailyShopItemCard);

void UIDailyShopItemCard::Bind(Binder& bind) {
    UIDailyShopItem::Bind(bind);
    bind.Field("deckItem", deckItem);
    bind.Field("imageBackground", imageBackground);
    bind.Field("textPGrade", textPGrade);
    bind.Field("cardContent", cardContent);
    bind.Field("soldOutAt", soldOutAt);
    bind.Field("soldOutScale", soldOutScale);
}

void UIDailyShopItemCard::Init(const Head& head, int cards, int coins, int slot) {
    // Only the address is kept, so the head must outlive this button.
    injectedHead = &head;
    value = cards;
    price = coins;

    imageBackground->color = head.GetRarityColor();
    deckItem->Show(head);
    deckItem->MoveCharSpriteUpDown();
    textPGrade->text = RarityName(head);
    textPItemName->text = HeadName(head);
    textPValue->text = Localize("SCENE_SHOP_Cards", value);
    ShowPrice(iconCoin, std::to_string(price));
    // Comes last because it refreshes the button, whose CheckCondition needs the price set above;
    // before that the price would still be 0.
    UIDailyShopItem::Init(slot);
}

bool UIDailyShopItemCard::CheckCondition() {
    // Coins equal to the price are enough: with a price of 500, 500 will do and 499 will not.
    return !isSoldOut && Player().Coin >= price;
}

void UIDailyShopItemCard::SoldOut() {
    UIDailyShopItem::SoldOut();
    // Nothing moves the content back, since a new offer gets a new button.
    cardContent->SetLocalPosition(soldOutAt);
    cardContent->SetLocalScale(soldOutScale);
}

void UIDailyShopItemCard::Buy() {
    IAPManager::instance->GetCardReward(injectedHead->Index, value, price, MarkSoldOut());
}

}  // namespace game
