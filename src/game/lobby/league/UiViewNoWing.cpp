/*
 * Offers two ways to get more wings: a free one through the purchase manager, or a visit to the
 * shop. The view redraws each time it opens, so the button and the count follow the player's
 * remaining free wings.
 */
#include "engine/ui/Text.h"
#include "game/app/text/LocalizationManager.h"
#include "game/app/ui/UIButton.h"
#include "game/app/ui/UIView.h"
#include "game/data/Player.h"
#include "game/economy/purchase/IAPManager.h"
#include "game/lobby/shop/UiViewShop.h"

namespace game {

// Offers a player who has no wing left one for a video, or the shop.
class UiViewNoWing : public Singleton<UiViewNoWing, UIView> {
public:
    void Bind(Binder& bind) override {
        UIView::Bind(bind);
        bind.Field("buttonWatchRV", buttonWatchRV);
        bind.Field("textPFreeWingCount", textPFreeWingCount);
        bind.Required("itemFreeWing", itemFreeWing);
        bind.Action("OnClickAds", &UiViewNoWing::OnClickAds);
        bind.Action("OnClickShop", &UiViewNoWing::OnClickShop);
    }

    void EnableCanvas() override {
        UIView::EnableCanvas();
        UpdateContent();
    }

    void UpdateContent() override {
        // At zero the count is still shown, but the button is disabled.
        buttonWatchRV->SetEnabled(Player().FreeWingCount > 0);
        textPFreeWingCount->text = Localize("SCENE_NOWING_FreeWingCount", Player().FreeWingCount);
    }

private:
    void OnClickAds() {
        const auto close = [this] {
            // The callback may run after the player has closed this view, when popping would no
            // longer be meant for it. WhileAlive covers the case where the view itself is gone.
            if (CheckIsActive()) Pop();
        };
        IAPManager::instance->TryPurchase(itemFreeWing, WhileAlive(this, close));
    }

    void OnClickShop() {
        // Closes this view before the shop opens, so the player does not come back to it from
        // there.
        Pop();
        UiViewShop::Open(UiViewShop::Crystals);
    }

    Ref<UIButton> buttonWatchRV;
    Ref<Text> textPFreeWingCount;
    SOItem itemFreeWing;
};

REGISTER_COMPONENT(UiViewNoWing);

}  // namespace game
