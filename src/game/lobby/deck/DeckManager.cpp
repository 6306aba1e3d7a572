/*
 * Writes deck and preset changes into the player's data and uploads them. A preset change also
 * refreshes the main view, and the editor if it is open, whereas ReplaceCard redraws nothing and
 * reports by its return value whether it changed the deck.
 */
#include "game/lobby/deck/DeckManager.h"

#include "game/data/Player.h"
#include "game/data/tables/Head.h"
#include "game/lobby/deck/ButtonDeckItem.h"
#include "game/lobby/deck/UiViewDeck.h"
#include "game/lobby/deck/detail/UiViewHeadDetail.h"
#include "game/lobby/home/UiViewMain.h"

namespace game {

void DeckManager::SetPresetIndex(int index) {
    if (index == Player().PresetIndex) return;
    Player().SetPresetIndex(index);
    // A closed editor is rebuilt when it opens.
    if (UiViewDeck::instance->CheckIsActive()) UiViewDeck::instance->UpdateContent();
    UiViewMain::instance->RefreshPresetModel(index);
    Player().UploadData();
}

bool DeckManager::ReplaceCard(int replacePosition) {
    // The editor must have a focused card here, since the result is dereferenced unchecked.
    const Head& head = *UiViewDeck::instance->GetCurrentFocusDeckItem()->injectedHead;
    // A super head aimed at position 2 compares true with false and is refused; at position 0 both
    // sides are true and it passes.
    if (head.IsSuperHead != (replacePosition == 0)) {
        Log::Info("{} : 잘못된 상호작용", head.IsSuperHead ? "영웅 카드 -> 미니언 자리" : "미니언 카드 -> 영웅 자리");
        return false;
    }
    Deck& deck = Player().GetCurrentDeckData();
    // The displaced card must be moved before its position is overwritten. With A at 1 and B at 3,
    // putting B at 1 first writes A to 3, then B to 1.
    if (deck.CheckHasHead(head.Index)) deck.SetCard(deck.GetCardIndex(head.Index), deck.GetCard(replacePosition));
    deck.SetCard(replacePosition, head.Index);
    Player().UploadData();
    return true;
}

void DeckManager::ReadyEquip(Ref<ButtonDeckItem> btnDeckItem) {
    UiViewDeck::instance->ReadyEquip(btnDeckItem);
}

void DeckManager::ShowHeadDetail(const Head& head, bool owned) {
    UIViewNavigation::Push<UiViewHeadDetail>("HeadDetail")->UpdateContent(head, owned, true);
}

}  // namespace game
