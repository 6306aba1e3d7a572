/*
 * Turns a request for goods into an item, opens it with the dice and answers with what came out.
 * The three public methods differ in how they name the item and what they refuse; all end in Sell,
 * which admits the caller and looks up the player's level before it rolls. GrantAnswer puts the
 * result into the form sent to the game, and the calendar uses it for its rewards too.
 */
#include "backend/game/Shop.h"

#include <climits>

#include "backend/Refusal.h"
#include "backend/game/League.h"

namespace backend {
namespace {

// Mail can carry any amount, so these only keep out the absurd. The second is by SingleType.
constexpr int maxCards = 10'000;
// Its length also decides which types SellResource accepts, so a further type needs an entry here.
constexpr int maxResource[] = {10'000'000, 100'000, 1'000, 10'000};

}  // namespace

Json GrantAnswer(const rules::Item& item, const rules::Grant& grant) {
    Json answer;
    answer["itemType"] = static_cast<int>(item.ItemType);
    if (!item.ProductID.empty()) answer["productId"] = item.ProductID;
    answer["showPopupOnReceive"] = item.ShowPopupOnReceive;
    answer["isSummary"] = item.IsSummary;
    answer["coin"] = grant.coins;
    answer["crystal"] = grant.crystals;
    answer["wing"] = grant.wings;
    answer["vip"] = grant.vip;
    answer["royal"] = grant.royal;
    answer["specialCardReward"] = grant.specialCardReward;
    // Made an array at once, so that a grant without cards sends an empty list and not null.
    Json& cards = answer["card"] = Json::array();
    for (const rules::CardStack& stack : grant.cards) cards.push_back({{"index", stack.head}, {"mt", stack.count}});
    return answer;
}

Json Shop::SellBox(const Caller& caller, const Json& body, rules::Dice dice) {
    const rules::Item* item = catalogue.Find(TextField(body, "productId", 1, 128));
    if (!item) throw Refusal(Status::Malformed, "there is no such product");
    return Sell(caller, body, *item, dice);
}

Json Shop::SellCards(const Caller& caller, const Json& body, rules::Dice dice) {
    rules::Item item{.ItemType = rules::ItemType::Card};
    item.CardIndex = IntField(body, "cardIndex", 0, INT_MAX);
    item.CardAmount = IntField(body, "cardCount", 1, maxCards);
    const rules::HeadInfo* head = heads.Find(item.CardIndex);
    if (!head || !head->IsCollectable) throw Refusal(Status::Malformed, "that head has no cards");
    return Sell(caller, body, item, dice);
}

Json Shop::SellResource(const Caller& caller, const Json& body, rules::Dice dice) {
    const int type = IntField(body, "resourceType", 0, std::size(maxResource) - 1);
    rules::Item item{.ItemType = rules::ItemType::Single};
    item.SingleType = static_cast<rules::SingleType>(type);
    // `type` has to be checked before this line, as it picks the limit for the amount.
    item.SingleAmount = IntField(body, "resourceCount", 1, maxResource[type]);
    return Sell(caller, body, item, dice);
}

// Takes the item by value, since the flags from the request are written into it and a box comes
// from the catalogue that all requests share.
Json Shop::Sell(const Caller& caller, const Json& body, rules::Item item, rules::Dice dice) {
    item.ShowPopupOnReceive = FlagField(body, "showPopupOnReceive");
    item.IsSummary = FlagField(body, "isSummary");
    // Nothing is stored, but goods are of no use to a player who could not save them.
    store.Write([&](Transaction& transaction) { caller.AdmitWrite(transaction); });
    return GrantAnswer(item, rules::Open(item, StandingOf(store, caller).level, heads, dice));
}

}  // namespace backend
