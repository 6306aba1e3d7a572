#include "game/data/player/OwedVideoGrants.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {
namespace {

class SoldVideo : public JsonForm {
public:
    std::string ProductID;
    OwedVideoGrants::Price price;

protected:
    void List(Fields& field) override {
        field("ProductID", ProductID);
        field("PriceCoin", price.Coin);
        field("PriceCrystal", price.Crystal);
    }
};

}  // namespace

void OwedVideoGrants::Forget(const std::string& product) {
    const auto found = std::ranges::find(grants, product, &Grant::ProductID);
    if (found != grants.end()) grants.erase(found);
}

void OwedVideoGrants::ReadFrom(const Json& json) {
    if (!json.is_array()) Fields::Fail("OwedVideoGrants", "is not a list");
    grants.clear();
    for (const Json& element : json) {
        if (element.is_string()) {
            grants.push_back({element.get<std::string>(), std::nullopt});
            continue;
        }
        SoldVideo sold;
        sold.ReadFrom(element);
        grants.push_back({sold.ProductID, sold.price});
    }
}

void OwedVideoGrants::WriteTo(Json& json) const {
    json = Json::array();
    for (const Grant& grant : grants) {
        if (!grant.SoldAt) {
            json.push_back(grant.ProductID);
            continue;
        }
        SoldVideo sold;
        sold.ProductID = grant.ProductID;
        sold.price = *grant.SoldAt;
        json.push_back(sold.ToJSONObject());
    }
}

}  // namespace game
