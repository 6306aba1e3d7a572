// The daily shop's offer of some cards of one head, for coins.
#pragma once

#include "game/lobby/shop/UIDailyShopItem.h"

namespace game {

class Head;
class HeadCard;

class UIDailyShopItemCard : public UIDailyShopItem {
public:
    void Bind(Binder& bind) override;
    void Init(const Head& head, int cards, int coins, int slot);
    bool CheckCondition() override;
    void SoldOut() override;

private:
    void Buy() override;

    const Head* injectedHead = nullptr;
    int value = 0;
    int price = 0;

    Ref<HeadCard> deckItem;
    Ref<Image> imageBackground;
    Ref<Text> textPGrade;
    Ref<Object> cardContent;
    Vec3 soldOutAt{0};
    float soldOutScale = 1;
};

}  // namespace game
