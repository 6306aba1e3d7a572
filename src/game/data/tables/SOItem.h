// Something that can be bought or won, as content/tables/items lists it. Its fields are those of rules::Item.
#pragma once

#include "game/Prelude.h"
#include "rules/Catalogue.h"

namespace game {

using rules::ItemType;
using rules::SingleType;

struct SOItem : rules::Item {
    // All of them, read once for each world.
    static const std::vector<SOItem>& Catalogue();
    // Null when there is none.
    static const SOItem* Find(std::string_view productId);
    // So much of one resource, for nothing.
    static SOItem Resource(game::SingleType type, int amount);

    // Its picture, or a placeholder when it has none.
    Template GetItemImage() const;
    // The key of its name: the product id, a card's head number, or the name of a single resource.
    std::string GetProductID() const;
    // The same goods with no price, for giving away what the shop also sells.
    SOItem AsGift() const;
};

// Content gives a product id of the catalogue, or describes a reward on the spot: `{Coin: 500}` (also Crystal, Wing and
// SpecialCardReward) or `{Card: 201, amount: 10}`.
void Read(const Data& data, SOItem& item);

}  // namespace game
