/*
 * Draws the player's collection and current deck, and steers focus and equipping through
 * canvasStatus. UpdateContent rebuilds the cards before the deck positions, because each position
 * looks up its matching collection card. Cards are destroyed and made anew on a rebuild, so focus
 * is held as a head index, which outlives any single card object. A head's kind decides its shelf,
 * and ownership decides the grid within it.
 */
#include "game/lobby/deck/UiViewDeck.h"

#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/grants/RewardOpenDataManager.h"
#include "game/lobby/deck/ButtonDeckItem.h"
#include "game/lobby/deck/ButtonPreset.h"
#include "game/lobby/deck/CardShelf.h"

namespace game {
namespace {

// An index missing from the local tables is logged and comes back as null; RefreshCard and
// RefreshDeck then leave that card or position out and carry on.
const Head* FindKnownHead(int index) {
    const Head* head = LocalDataBase::instance->FindHead(index);
    if (!head) Log::Fault("심각한 버그 : {} 못찾음!", index);
    return head;
}

}  // namespace

REGISTER_COMPONENT(UiViewDeck);

void UiViewDeck::Bind(Binder& bind) {
    UIView::Bind(bind);
    bind.Field("transformDeckHolder", transformDeckHolder);
    bind.Field("btnPreset", btnPreset);
    bind.Field("invitation", invitation);
    bind.Required("ButtonDeckItemSmall", ButtonDeckItemSmall);
    bind.Field("btnHeadTab", btnHeadTab);
    bind.Field("btnSuperHeadTab", btnSuperHeadTab);
    bind.Field("ScrollViewDeckHead", ScrollViewDeckHead);
    bind.Field("ScrollViewDeckSuperHead", ScrollViewDeckSuperHead);
    bind.Field("collection", collection);
    bind.Field("waitingPlace", waitingPlace);
    bind.Field("transformReadyEquip", transformReadyEquip);
    bind.Action("ShowHeadTab", &UiViewDeck::ShowHeadTab);
    bind.Action("ShowSuperHeadTab", &UiViewDeck::ShowSuperHeadTab);
    bind.Action("CancelEquip", [this] {
        // The action can fire in other states too, and there it must not disturb the focus.
        if (canvasStatus == EnumStatus::ReadyEquip) CancelEquip();
    });
    bind.Action("SetCanvasStatusDefault", [this] { canvasStatus = EnumStatus::Default; });
    bind.Action("SetCanvasStatusOnFocus", [this] { canvasStatus = EnumStatus::OnFocus; });
    bind.Action("SetCanvasStatusReadyEquip", [this] { canvasStatus = EnumStatus::ReadyEquip; });
}

void UiViewDeck::OnCreated() {
    UIView::OnCreated();
    ShowHeadTab();
    RewardOpenDataManager::instance->RedrawWhenPaid(this);
}

void UiViewDeck::EnableCanvas() {
    UIView::EnableCanvas();
    UpdateContent();
}

void UiViewDeck::UpdateContent() {
    RefreshPreset(Player().PresetIndex);
    // An equip in progress is called off while the old cards still exist, since RefreshCard
    // destroys them.
    CancelEquip();
    RefreshCard();
    RefreshDeck();
}

void UiViewDeck::RefreshPreset(int index) {
    for (int i = 0; i < std::ssize(btnPreset); ++i)
        i == index ? btnPreset[i]->PresetActivate() : btnPreset[i]->PresetInActivate();
}

void UiViewDeck::RefreshCard() {
    // The exchange empties the member list before the first Destroy, so a lookup made meanwhile
    // cannot return a card that is going away.
    for (const Ref<ButtonDeckItem>& item : std::exchange(BtnCardItems, {})) item->object->Destroy();

    std::vector<std::shared_ptr<CardData>> cards(Player().CardData.begin(), Player().CardData.end());
    // Only this copy of the pointers is sorted, so the player's own sequence keeps its order.
    std::ranges::stable_sort(cards, {}, &CardData::i);
    for (const auto& card : cards) {
        const Head* head = FindKnownHead(card->i);
        if (!head) continue;
        BtnCardItems.push_back(ButtonDeckItemSmall.Instantiate<ButtonDeckItem>(ShelfOf(*head).GridFor(card->own)));
        BtnCardItems.back()->InitCardItem(*head, card->own);
    }
    // Rebuilding waits until the loop is done, because a shelf arranges just the cards it holds at
    // that moment.
    ScrollViewDeckHead->RebuildLayoutGroup();
    ScrollViewDeckSuperHead->RebuildLayoutGroup();
    RefreshCardTransparent();
}

void UiViewDeck::RefreshDeck() {
    // Starting with a null for each slot keeps list indexes equal to deck positions even when a
    // head is unknown and its slot stays empty.
    BtnDeckItems.assign(Deck::Slots, nullptr);
    for (int position = 0; position < Deck::Slots; ++position) {
        const Ref<Object> holder = transformDeckHolder.at(position);
        holder->DestroyChildren();
        const Head* head = FindKnownHead(Player().GetCurrentDeckData().GetCard(position));
        if (!head) continue;
        BtnDeckItems[position] = ButtonDeckItemSmall.Instantiate<ButtonDeckItem>(holder);
        // This searches BtnCardItems, so RefreshCard must have run first; without a matching card
        // the position is given null.
        BtnDeckItems[position]->InitMyDeckItem(*head, position, FindCardItem(head->Index));
    }
}

// The cards are new, so each border starts as it was and fades to what it is now.
void UiViewDeck::RefreshCardTransparent() {
    const std::vector<int> deck = Player().GetCurrentDeckData().GetDeck();
    for (const Ref<ButtonDeckItem>& item : BtnCardItems) {
        const int head = item->injectedHead->Index;
        // The first line sets the old state at once and the second fades to the new one. A head
        // that has left the deck starts at opacity 1 and fades to 0; one in both decks already has
        // the right opacity and is not animated.
        std::ranges::count(prevDeck, head) ? item->SetEquipped(true) : item->SetUnEquipped(true);
        std::ranges::count(deck, head) ? item->SetEquipped(false) : item->SetUnEquipped(false);
    }
    // Stored only after the loop, so the next rebuild fades from the deck shown now.
    prevDeck = deck;
}

Ref<ButtonDeckItem> UiViewDeck::MakeBrokenCardItem(const Head& head, bool owned, Ref<Object> parentTransform) const {
    const auto item = ButtonDeckItemSmall.Instantiate<ButtonDeckItem>(parentTransform);
    item->InitBrokenItem(head, owned);
    return item;
}

Ref<ButtonDeckItem> UiViewDeck::FindCardItem(int headIndex) const {
    for (const Ref<ButtonDeckItem>& item : BtnCardItems) {
        if (item->injectedHead->Index == headIndex) return item;
    }
    return nullptr;
}

CardShelf& UiViewDeck::ShelfOf(const Head& head) const {
    return head.IsSuperHead ? *ScrollViewDeckSuperHead : *ScrollViewDeckHead;
}

void UiViewDeck::ShowTab(bool superHeads) {
    btnHeadTab->SetActive(!superHeads);
    ScrollViewDeckHead->object->SetActive(!superHeads);
    btnSuperHeadTab->SetActive(superHeads);
    ScrollViewDeckSuperHead->object->SetActive(superHeads);
}

void UiViewDeck::ScrollToCardItem(Ref<ButtonDeckItem> target) {
    // The card may be on the hidden tab, so its shelf is brought up before the glide starts.
    ShowTab(target->injectedHead->IsSuperHead);
    ShelfOf(*target->injectedHead).ScrollTo(*target->object);
}

void UiViewDeck::ClickCardItem(Ref<ButtonDeckItem> btnDeckItem) {
    // Taps are ignored during OnEquip, and during ReadyEquip a tap on any collection card only
    // calls the equip off, without moving the focus.
    if (canvasStatus == EnumStatus::OnEquip) return;
    if (canvasStatus == EnumStatus::ReadyEquip) return CancelEquip();

    // This has to be read before CancelFocus clears the index. Read afterwards, it would be false
    // for the focused card, and a second tap would unfold that card again instead of closing it.
    const bool hadFocus = btnDeckItem == GetCurrentFocusDeckItem();
    CancelFocus();
    if (hadFocus) return;
    CurrentFocusIndex = btnDeckItem->injectedHead->Index;
    canvasStatus = EnumStatus::OnFocus;
    btnDeckItem->Focus();
    ScrollToCardItem(btnDeckItem);
}

void UiViewDeck::CancelFocus() {
    // With nothing focused there is no card to fold, but the index and status are reset all the
    // same, so calling this twice does no harm.
    if (const auto focused = GetCurrentFocusDeckItem()) focused->CancelFocus();
    CurrentFocusIndex = NoFocus;
    canvasStatus = EnumStatus::Default;
}

}  // namespace game
