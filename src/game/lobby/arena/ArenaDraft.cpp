/*
 * Deals the offers for the next arena pick. The deck is the only state it works from: the number
 * of filled slots decides whether leaders or ordinary heads are offered, and at which odds.
 */
#include "game/lobby/arena/ArenaDraft.h"

#include "game/data/player/Deck.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {
namespace {

Rarity DrawRarity(int picksMade) {
    struct Odds {
        float epic;
        float epicOrMagic;
    };
    // The thresholds add up: after two picks, 0.15 and 0.45 mean 15% epic, 30% magic and 55%
    // normal. The index needs 1 to 4 picks, so the leader's roll must not come here.
    constexpr Odds afterPicks[] = {{0.10f, 0.25f}, {0.15f, 0.45f}, {0.25f, 0.70f}, {0.35f, 0.95f}};
    const Odds& odds = afterPicks[picksMade - 1];
    const float draw = Random::Value();
    return draw <= odds.epic ? Rarity::Epic : draw <= odds.epicOrMagic ? Rarity::Magic : Rarity::Normal;
}

}  // namespace

int ArenaDraft::PicksMade(const Deck& picks) {
    const std::vector<int> deck = picks.GetDeck();
    // Slots are filled in order and 0 marks an empty one, so the first 0 gives the count.
    return static_cast<int>(std::ranges::find(deck, 0) - deck.begin());
}

std::vector<const Head*> ArenaDraft::RollOffers(const Deck& picks) {
    const int picksMade = PicksMade(picks);
    if (picksMade == Deck::Slots) return {};
    const bool forLeader = picksMade == 0;

    std::vector<const Head*> left = forLeader ? LocalDataBase::instance->SuperHead : LocalDataBase::instance->Head;
    std::erase_if(left, [&](const Head* head) {
        return !head->IsCollectable || picks.CheckHasHead(head->Index) ||
               (!forLeader && head->Rarity == Rarity::Legendary);
    });

    std::vector<const Head*> offers;
    while (std::ssize(offers) < OfferCount && !left.empty()) {
        std::vector<const Head*> pool = left;
        // The capture draws one rarity for the whole pool, not one for each head, and the next
        // offer draws anew.
        if (!forLeader)
            std::erase_if(pool, [rarity = DrawRarity(picksMade)](const Head* head) { return head->Rarity != rarity; });
        offers.push_back(Random::Pick(pool.empty() ? left : pool));
        std::erase(left, offers.back());
    }
    return offers;
}

}  // namespace game
