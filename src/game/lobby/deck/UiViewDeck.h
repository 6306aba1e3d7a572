// The deck editor: the current preset beside the whole collection. A tapped card takes the focus; equipping lifts it
// out of the collection to wait, until a tap on a position of the deck sends it there.
#pragma once

#include "game/app/ui/UIView.h"

namespace game {

class ButtonDeckItem;
class ButtonPreset;
class CardShelf;
class Head;

class UiViewDeck : public Singleton<UiViewDeck, UIView> {
public:
    enum class EnumStatus { Default, OnFocus, ReadyEquip, OnEquip };
    static constexpr int NoFocus = -1;

    void Bind(Binder& bind) override;
    void EnableCanvas() override;
    // Makes every card anew.
    void UpdateContent() override;

    void ClickCardItem(Ref<ButtonDeckItem> btnDeckItem);
    // A tap on `btnCardItem`, the card at that position; `btnDeckItem` is the collection's card of the same head.
    void ClickDeckItem(int deckIndex, Ref<ButtonDeckItem> btnDeckItem, Ref<ButtonDeckItem> btnCardItem);
    // Also gives it the focus.
    void ReadyEquip(Ref<ButtonDeckItem> btnDeckItem);

    // The collection's card of that head; empty when there is none.
    Ref<ButtonDeckItem> FindCardItem(int headIndex) const;
    Ref<ButtonDeckItem> GetCurrentFocusDeckItem() const { return FindCardItem(CurrentFocusIndex); }
    // Turns to the card's tab, and brings the card into view within half a second.
    void ScrollToCardItem(Ref<ButtonDeckItem> target);
    void ShowHeadTab() { ShowTab(false); }
    void ShowSuperHeadTab() { ShowTab(true); }
    // A card that is only for show.
    Ref<ButtonDeckItem> MakeBrokenCardItem(const Head& head, bool owned, Ref<Object> parentTransform) const;

    // The focused card's head.
    int CurrentFocusIndex = NoFocus;
    // By position, the leader first.
    std::vector<Ref<Object>> transformDeckHolder;
    std::vector<Ref<ButtonDeckItem>> BtnDeckItems;
    // The collection, by the heads' numbers.
    std::vector<Ref<ButtonDeckItem>> BtnCardItems;

private:
    void OnCreated() override;
    void RefreshPreset(int index);
    void RefreshCard();
    void RefreshDeck();
    void RefreshCardTransparent();
    void ShowTab(bool superHeads);
    CardShelf& ShelfOf(const Head& head) const;
    void CancelFocus();

    void CancelEquip();
    void FinishEquip();
    // Trades the collection for the place where a card waits, or back.
    void ShowWaitingPlace(bool shown);
    void Wiggle(Ref<Object> holder);

    EnumStatus canvasStatus = EnumStatus::Default;
    std::vector<Ref<ButtonPreset>> btnPreset;
    // By position: the glow that asks for the waiting card.
    std::vector<Ref<Object>> invitation;
    Template ButtonDeckItemSmall;
    // The marks of the chosen tab.
    Ref<Object> btnHeadTab;
    Ref<Object> btnSuperHeadTab;
    Ref<CardShelf> ScrollViewDeckHead;
    Ref<CardShelf> ScrollViewDeckSuperHead;
    Ref<Object> collection;
    // Lies over the collection and takes its touches.
    Ref<Object> waitingPlace;
    Ref<Object> transformReadyEquip;

    // Where the waiting card came from; empty while none waits.
    Ref<Object> transformPrevParent;
    Vec3 transformPrevPosition{0};
    // The deck when the borders were last drawn.
    std::vector<int> prevDeck;
    std::vector<Tween> DeckHolderSequence;
};

}  // namespace game
