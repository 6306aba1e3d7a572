// The player's arena ticket, the three heads on offer and the deck picked so far.
#pragma once

#include "game/data/player/Deck.h"
#include "game/data/record/NetworkData.h"

namespace game {

class ArenaData : public Record<ArenaData>, public Deck {
public:
    // Empties the offers and the deck.
    void ClearDeck();
    // Saves this part of the player's record alone.
    Task UploadData(Callback onSuccess = {}, Callback onFail = {}) override;

    bool HasArenaTicket = false;
    bool CompleteDeckBuild = false;
    // The ticket's offers have been rolled again, which a video buys once a ticket.
    bool Rerolled = false;
    // Today's entries.
    int ArenaEnterCount = 0;
    int rh1 = 0;
    int rh2 = 0;
    int rh3 = 0;

private:
    void List(Fields& field) override;
};

}  // namespace game
