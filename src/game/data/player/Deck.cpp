/*
 * Gives the five named slots access by number through one table of member pointers, so lookups and
 * changes share one order.
 */
#include "game/data/player/Deck.h"

#include "engine/core/Log.h"
#include "game/data/record/Fields.h"

namespace game {

namespace {

// This order must match GetDeck, with the leader first.
constexpr int Deck::*slots[Deck::Slots] = {&Deck::_h, &Deck::_1, &Deck::_2, &Deck::_3, &Deck::_4};

bool IsSlot(int slot) {
    return slot >= 0 && slot < Deck::Slots;
}

int NotInDeck() {
    engine::Log::Error("없음!");
    return -1;
}

}  // namespace

int Deck::GetCardIndex(int head) const {
    for (int slot = 0; slot < Slots; ++slot) {
        // With duplicates the lowest slot wins; in an empty deck, head 0 is found at slot 0.
        if (this->*slots[slot] == head) return slot;
    }
    return NotInDeck();
}

int Deck::GetCard(int slot) const {
    return IsSlot(slot) ? this->*slots[slot] : NotInDeck();
}

void Deck::SetCard(int slot, int head) {
    if (IsSlot(slot)) this->*slots[slot] = head;
}

void Deck::ListSlots(Fields& field) {
    field("_1", _1);
    field("_2", _2);
    field("_3", _3);
    field("_4", _4);
    field("_h", _h);
}

}  // namespace game
