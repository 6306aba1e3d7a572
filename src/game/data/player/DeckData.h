// One of the player's deck presets, or the deck that a recorded board was built from.
#pragma once

#include "game/data/player/Deck.h"
#include "game/data/record/NetworkData.h"

namespace game {

class DeckData : public Record<DeckData>, public Deck {
public:
    DeckData() = default;
    explicit DeckData(const Deck& deck) : Deck(deck) {}
    DeckData(int leader, int first, int second, int third, int fourth) : Deck{leader, first, second, third, fourth} {}

private:
    void List(Fields& field) override { ListSlots(field); }
};

}  // namespace game
