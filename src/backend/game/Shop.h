// Purchases and every other grant. The game takes the price and applies the goods; the server only rolls and answers.
#pragma once

#include "backend/Json.h"
#include "backend/accounts/Caller.h"
#include "backend/store/Store.h"
#include "rules/Box.h"

namespace backend {

// The answer that the game applies to the player's record.
Json GrantAnswer(const rules::Item& item, const rules::Grant& grant);

class Shop {
public:
    Shop(Store& store, const rules::HeadTable& heads, const rules::Catalogue& catalogue)
        : store(store), heads(heads), catalogue(catalogue) {}

    Json SellBox(const Caller& caller, const Json& body, rules::Dice dice);
    Json SellCards(const Caller& caller, const Json& body, rules::Dice dice);
    Json SellResource(const Caller& caller, const Json& body, rules::Dice dice);

private:
    Json Sell(const Caller& caller, const Json& body, rules::Item item, rules::Dice dice);

    Store& store;
    const rules::HeadTable& heads;
    const rules::Catalogue& catalogue;
};

}  // namespace backend
