#include "game/lobby/shop/ShopItemCellView.h"

#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/data/Player.h"
#include "game/lobby/shop/UIShopItem.h"

namespace game {

void ShopItemCellView::RefreshCellView() {
    for (const Ref<UIShopItem>& offer : object->GetAllInChildren<UIShopItem>()) offer->RefreshOffer();
}

// The wings, of which the first is free for a video while the day's videos last.
class ShopItemCellViewWing : public ShopItemCellView {
public:
    void Bind(Binder& bind) override {
        bind.Field("textPFreeWingCount", textPFreeWingCount);
        bind.Field("shopItemFreeWing", shopItemFreeWing);
    }

    void SetData() override {
        ShopItemCellView::SetData();
        shopItemFreeWing->SetEnabled(Player().FreeWingCount > 0);
        textPFreeWingCount->text = Localize("SCENE_SHOP_FreeWingCount", Player().FreeWingCount);
    }

private:
    Ref<Text> textPFreeWingCount;
    Ref<UIShopItem> shopItemFreeWing;
};

// The end of the list, which leads to the boxes' odds.
class ShopItemCellViewEtc : public ShopItemCellView {
public:
    void Bind(Binder& bind) override {
        bind.Action("ClickButtonProbTable", [] { UIPopupNavigation::Push("BoxProb"); });
    }
};

REGISTER_COMPONENT(ShopItemCellView);
REGISTER_COMPONENT(ShopItemCellViewWing);
REGISTER_COMPONENT(ShopItemCellViewEtc);

}  // namespace game
