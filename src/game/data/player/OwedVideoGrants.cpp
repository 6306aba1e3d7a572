/*
 * Stores owed grants under two keys, the product names and the prices, and joins them again by
 * name when reading. Writing splits each grant between two helper forms; reading fills both forms
 * first and then matches prices to products. The helpers accept nothing but lists.
 */
#include "game/data/player/OwedVideoGrants.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr const char* productsKey = "OwedVideoGrants";
constexpr const char* pricesKey = "OwedVideoGrantPrices";

class SoldVideo : public JsonForm {
public:
    SoldVideo() = default;
    SoldVideo(std::string product, OwedVideoGrants::Price price) : ProductID(std::move(product)), price(price) {}

    std::string ProductID;
    OwedVideoGrants::Price price;

protected:
    void List(Fields& field) override {
        field("ProductID", ProductID);
        field("PriceCoin", price.Coin);
        field("PriceCrystal", price.Crystal);
    }
};

// Written as the products' names alone. A game between the oldest and this one kept each with its price, in one list.
class Products : public JsonForm {
public:
    std::vector<OwedVideoGrants::Grant> grants;

protected:
    void ReadFrom(const Json& json) override {
        if (!json.is_array()) Fields::Fail(productsKey, "is not a list");
        for (const Json& element : json) {
            if (element.is_string()) {
                grants.push_back({element.get<std::string>(), std::nullopt});
                continue;
            }
            // An element that is not a text holds product and price together, so this grant
            // already has its price before the join.
            SoldVideo sold;
            sold.ReadFrom(element);
            grants.push_back({sold.ProductID, sold.price});
        }
    }

    void WriteTo(Json& json) const override {
        json = Json::array();
        // The price is dropped here; List writes it under the other key.
        for (const OwedVideoGrants::Grant& grant : grants) json.push_back(grant.ProductID);
    }
};

// Each price names its product, so that a list of products that an older game shortened still finds its own.
class Prices : public JsonForm {
public:
    std::vector<SoldVideo> sold;

protected:
    void ReadFrom(const Json& json) override {
        if (!json.is_array()) Fields::Fail(pricesKey, "is not a list");
        for (const Json& element : json) sold.emplace_back().ReadFrom(element);
    }

    void WriteTo(Json& json) const override {
        json = Json::array();
        for (const SoldVideo& each : sold) json.push_back(each.ToJSONObject());
    }
};

}  // namespace

void OwedVideoGrants::Forget(const std::string& product) {
    // With one product owed twice, only the earlier grant goes, and the later keeps its own price.
    const auto found = std::ranges::find(grants, product, &Grant::ProductID);
    if (found != grants.end()) grants.erase(found);
}

void OwedVideoGrants::List(Fields& field) {
    Products products;
    Prices prices;
    if (!field.IsReading()) {
        if (grants.empty()) return;
        products.grants = grants;
        for (const Grant& grant : grants) {
            // A grant without a price has no entry, so the price list can be shorter than the
            // product list.
            if (grant.SoldAt) prices.sold.emplace_back(grant.ProductID, *grant.SoldAt);
        }
        field(productsKey, products);
        if (!prices.sold.empty()) field(pricesKey, prices);
        return;
    }
    field.Optional(productsKey, products);
    field.Optional(pricesKey, prices);
    // The list read replaces the one held, so reading twice does not double the grants.
    grants = std::move(products.grants);
    for (Grant& grant : grants) {
        const auto price = std::ranges::find(prices.sold, grant.ProductID, &SoldVideo::ProductID);
        // A price that came with the product is kept, and a grant without a match stays without
        // one.
        if (grant.SoldAt || price == prices.sold.end()) continue;
        grant.SoldAt = price->price;
        // Each price is used once. Products A, A with prices 100 and 80 get 100 and then 80;
        // without the erase both would get 100.
        prices.sold.erase(price);
    }
}

}  // namespace game
