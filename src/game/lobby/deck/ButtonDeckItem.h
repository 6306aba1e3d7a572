// A head's card as the deck editor uses it: in the collection, where its focus unfolds its buttons; at a position of
// the deck; or only for show.
#pragma once

#include "game/app/ui/UIButton.h"

namespace engine {
class Text;
}

namespace game {

class Head;
class HeadCard;

class ButtonDeckItem : public UIButton {
public:
    void Bind(Binder& bind) override;

    void InitCardItem(const Head& head, bool owned);
    // `targetMatchButton` is the collection's card of the same head.
    void InitMyDeckItem(const Head& head, int deckIndex, Ref<ButtonDeckItem> targetMatchButton);
    // Only the picture: it is shown small, beside the same figures written large.
    void InitBrokenItem(const Head& head, bool owned);

    // The border that marks the cards of the current deck.
    void SetEquipped(bool isImmediate) { ShowBorder(1, isImmediate); }
    void SetUnEquipped(bool isImmediate) { ShowBorder(0, isImmediate); }

    // Unfolds its buttons over its neighbours.
    void Focus();
    void CancelFocus();

    void FadeOut() override;
    void FadeIn() override;
    void MoveCharSpriteUpDown();

    const Head* injectedHead = nullptr;
    Ref<UIButton> btnClassUP;
    Ref<UIButton> btnInfo;
    Ref<UIButton> btnEquip;

private:
    void BaseInit(const Head& head, bool owned);
    void RefreshContent();
    void ShowBorder(float opacity, bool isImmediate);

    bool isOwned = false;
    std::function<void()> onTap = [] {};
    Ref<HeadCard> card;
    Ref<Object> equippedBorder;
    // What the buttons lie on: a card that is not owned has one fewer.
    Ref<Object> imageWhiteBGBig;
    Ref<Object> imageWhiteBGSmall;
    Ref<Text> textPUpgradePrice;
    std::vector<Ref<Object>> ActivateOnFocus;
};

}  // namespace game
