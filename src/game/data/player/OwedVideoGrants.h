// The videos watched to their end whose grant is not stored yet, each with the price that it was sold at, which is the
// price taken with its grant however the catalogue changes meanwhile. The record names the products where every older
// game reads them, and the prices beside them; the oldest game kept the product alone.
#pragma once

#include <optional>

#include "game/data/record/Fields.h"

namespace game {

class OwedVideoGrants {
public:
    struct Price {
        int Coin = 0;
        int Crystal = 0;
    };
    struct Grant {
        std::string ProductID;
        // None for one that the oldest game kept.
        std::optional<Price> SoldAt;
    };

    bool IsEmpty() const { return grants.empty(); }
    void Add(std::string product, Price soldAt) { grants.push_back({std::move(product), soldAt}); }
    // One of them, if any is owed.
    void Forget(const std::string& product);

    // Its keys in the player's record, written only while something is owed.
    void List(Fields& field);

    std::vector<Grant> grants;
};

}  // namespace game
