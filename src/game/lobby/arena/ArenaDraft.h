// The rules by which an arena deck is picked: first a leader, then four ordinary heads that grow rarer with each pick.
#pragma once

#include <vector>

namespace game {

class Deck;
class Head;

class ArenaDraft {
public:
    static constexpr int OfferCount = 3;

    // Also the position of the next pick.
    static int PicksMade(const Deck& picks);
    // Different heads, none of them picked already; none at all for a finished deck. A rarity that has run out is made
    // up for by the others.
    static std::vector<const Head*> RollOffers(const Deck& picks);
};

}  // namespace game
