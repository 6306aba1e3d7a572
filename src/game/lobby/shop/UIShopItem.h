// An offer of the shop: a card that shows an item of the catalogue with its price, and buys it when pressed. It is off
// while the player cannot pay.
#pragma once

#include "engine/render/Sprite.h"
#include "game/app/ui/UIButton.h"
#include "game/data/tables/SOItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIShopItem : public UIButton {
public:
    void Bind(Binder& bind) override;
    bool CheckCondition() override;

    // Also shows a pass as sold out for as long as the player holds it.
    void RefreshOffer();
    virtual void SoldOut() { SetSoldOut(true); }

protected:
    void OnCreated() override;
    virtual void Buy();
    void ShowPrice(const Sprite& icon, std::string price);

    std::optional<SOItem> itemItem;
    bool isSoldOut = false;
    Ref<Text> textPItemName;
    Ref<Text> textPValue;
    Sprite iconCoin;

private:
    void ShowItem(const SOItem& item);
    void SetSoldOut(bool value);

    std::vector<Ref<Object>> activateOnSoldOut;
    std::vector<Ref<Object>> InActivateOnSoldOut;
    Ref<Object> targetTransformItemImage;
    Ref<Text> textPPrice;
    Ref<Image> imagePriceIcon;
    Sprite iconCrystal;
    Sprite iconVideo;
};

}  // namespace game
