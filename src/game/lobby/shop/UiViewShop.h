// The shop: one long list of sections that runs from left to right, with a button for each beneath it.
#pragma once

#include "game/app/ui/UIView.h"

namespace game {

class ShopScrollRect;
class UIButton;
struct SOItem;

class UiViewShop : public Singleton<UiViewShop, UIView> {
public:
    // What ShowSection takes.
    enum Section { Start, Daily, Boxes, Coins, Crystals, Wings };

    // Opens the shop, unless it is on top already, and scrolls to that section.
    static void Open(int section);

    void Bind(Binder& bind) override;
    void EnableCanvas() override;
    void DisableCanvas() override;
    // Rebuilds the list and keeps its place.
    void UpdateContent() override;
    // Redraws only the sections in sight.
    void RefreshScrollRect();

    void ShowSection(int index);
    // Scrolls until that widget of the list is in the middle.
    void ScrollView(Ref<Object> target);
    void PassDelegatePayCheck(const SOItem& item);
    // For developers: it would give endless free boxes.
    void ReRollDailyShopItem();

private:
    void OnCreated() override;
    Routine StartMoveBackground();
    Routine UpdateScrollButtonColor();

    Ref<game::ShopScrollRect> ShopScrollRect;
    // One for each section from Daily on.
    std::vector<Ref<UIButton>> btnSectionList;

    std::vector<Ref<Object>> imageBackgroundMoveList;
    Vec3 backgroundMoveSpeed{0, 1, 0};
    Vec3 backgroundStartPos{0, -1237, 0};
};

}  // namespace game
