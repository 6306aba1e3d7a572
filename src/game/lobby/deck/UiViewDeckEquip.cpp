// A card's way from the collection into the deck.
#include "game/app/sound/SoundManager.h"
#include "game/data/tables/Head.h"
#include "game/lobby/deck/ButtonDeckItem.h"
#include "game/lobby/deck/DeckManager.h"
#include "game/lobby/deck/UiViewDeck.h"
#include "game/lobby/home/UiViewMain.h"

namespace game {
namespace {

constexpr float LiftSeconds = 0.5f;
constexpr float FlightSeconds = 0.65f;
constexpr float WiggleDegrees = 0.7f;
// One swing to one side; a whole loop of two swings takes 2 × 0.17 = 0.34 seconds.
constexpr float WiggleSeconds = 0.17f;
constexpr float SettleSeconds = 0.2f;

}  // namespace

// Cancelling comes first: a card that already waits must go back to its grid before
// transformPrevParent and transformPrevPosition are overwritten with this card's place.
void UiViewDeck::ReadyEquip(Ref<ButtonDeckItem> btnDeckItem) {
    CancelEquip();
    CurrentFocusIndex = btnDeckItem->injectedHead->Index;
    canvasStatus = EnumStatus::ReadyEquip;
    ShowWaitingPlace(true);

    const Ref<Object> card = btnDeckItem->object;
    // Both are read before SetParent, since the position counts from the grid that the card is
    // about to leave.
    transformPrevParent = card->Parent();
    transformPrevPosition = card->LocalPosition();
    card->SetParent(transformReadyEquip);
    Tween::LocalMove(card, Vec3(0), LiftSeconds).Ease(Ease::OutCubic);

    for (int position = 0; position < std::ssize(transformDeckHolder); ++position) {
        // Position 0 is the leader's and invites super heads; the other positions invite ordinary
        // heads. For a super head, position 0 compares true with true and goes on, while position
        // 1 compares true with false and is skipped.
        if (btnDeckItem->injectedHead->IsSuperHead != (position == 0)) continue;
        invitation[position]->Show();
        Wiggle(transformDeckHolder[position]);
    }
}

void UiViewDeck::Wiggle(Ref<Object> holder) {
    // CancelEquip may just have started turning this holder upright; that tween would fight the
    // wiggle over the same rotation.
    Tween::Kill(holder);
    // The loop has no end of its own, so it is kept in DeckHolderSequence for CancelEquip to kill.
    DeckHolderSequence.push_back(Tween::Sequence(this)
                                     .Append(Tween::LocalRotate(holder, {0, 0, WiggleDegrees}, WiggleSeconds))
                                     .Append(Tween::LocalRotate(holder, {0, 0, -WiggleDegrees}, WiggleSeconds))
                                     .Loop());
}

void UiViewDeck::ShowWaitingPlace(bool shown) {
    waitingPlace->SetActive(shown);
    Tween::Opacity(collection, shown ? 0 : 1, LiftSeconds);
}

void UiViewDeck::ClickDeckItem(int deckIndex, Ref<ButtonDeckItem> btnDeckItem, Ref<ButtonDeckItem> btnCardItem) {
    // With no card waiting, or with one already in flight, the tap counts as a tap on the
    // collection's card of the same head.
    if (canvasStatus != EnumStatus::ReadyEquip) return ClickCardItem(btnDeckItem);
    // On a refusal nothing has changed yet, so the card goes on waiting and another position can
    // be tapped.
    if (!DeckManager::ReplaceCard(deckIndex)) return;
    UiViewMain::instance->RefreshPresetModel();
    canvasStatus = EnumStatus::OnEquip;
    SoundManager::PlaySFX("Common_Whoosh");
    btnCardItem->FadeOut();

    // The waiting card is found again through CurrentFocusIndex, which therefore has to stay as
    // ReadyEquip set it.
    const Ref<Object> card = GetCurrentFocusDeckItem()->object;
    const Ref<Object> holder = transformDeckHolder[deckIndex];
    Tween::Scale(card, holder->Parent()->LocalScale(), FlightSeconds).Ease(Ease::OutCubic);
    Tween::Move(card, holder->Position(), FlightSeconds).Ease(Ease::OutCubic).OnComplete(this, [this] {
        // The redraw waits for the landing because UpdateContent makes the cards anew, and the
        // flying one is among them.
        FinishEquip();
    });
}

void UiViewDeck::FinishEquip() {
    UpdateContent();
    UiViewMain::instance->UpdateContent();
}

void UiViewDeck::CancelEquip() {
    // Taking the grid out of the field marks the wait as over, so a second call skips the return
    // and just drops the focus.
    if (const Ref<Object> grid = std::exchange(transformPrevParent, nullptr)) {
        ShowWaitingPlace(false);
        const Ref<Object> card = transformReadyEquip->Child(0);
        // The lift may still be running; left alive, it would pull the card to the grid's origin
        // instead of its old place.
        Tween::Kill(card);
        card->SetParent(grid);
        Tween::LocalMove(card, transformPrevPosition, LiftSeconds).Ease(Ease::OutCubic);

        // The wiggles stop before the holders are turned upright, or the loops would keep tilting
        // them.
        for (const Tween& wiggle : std::exchange(DeckHolderSequence, {})) wiggle.Kill();
        for (const Ref<Object>& holder : transformDeckHolder) Tween::LocalRotate(holder, Vec3(0), SettleSeconds);
        for (const Ref<Object>& glow : invitation) glow->Hide();
    }
    CancelFocus();
}

}  // namespace game
