/*
 * Holds the catalogue of items, finds products in it, and reads items out of other content. Read
 * takes three forms: a plain value is looked up with Find, a map with "Card" is filled in
 * directly, and any other map goes through Resource. The catalogue is loaded on first use and
 * cleared when the world ends, so pointers and references to its items must not be kept beyond
 * that.
 */
#include "game/data/tables/SOItem.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "game/data/tables/LocalDataBase.h"

namespace game {

namespace {

std::vector<SOItem> catalogue;

const PhaseHook forget(Phase::WorldEnd, [] { catalogue.clear(); });

}  // namespace

const std::vector<SOItem>& SOItem::Catalogue() {
    // Being empty is what marks the catalogue as not loaded yet.
    if (catalogue.empty()) {
        const rules::Catalogue loaded = rules::Catalogue::Load(Content::Root());
        for (const rules::Item& item : loaded.Items()) catalogue.push_back({item});
    }
    return catalogue;
}

const SOItem* SOItem::Find(std::string_view productId) {
    // Catalogue() loads the items if need be, so the same vector is filled by the time its end is
    // compared below.
    const auto found = std::ranges::find(Catalogue(), productId, &SOItem::ProductID);
    return found == catalogue.end() ? nullptr : &*found;
}

SOItem SOItem::Resource(game::SingleType type, int amount) {
    SOItem item;
    item.ItemType = ItemType::Single;
    item.SingleType = type;
    item.SingleAmount = amount;
    item.ShowPopupOnReceive = false;
    // The type and the resource must be set by now, since GetProductID reads both: Coin gives
    // "templates/items/Coin".
    item.PrefabItemImage = "templates/items/" + item.GetProductID();
    return item;
}

Template SOItem::GetItemImage() const {
    if (Content::Exists(PrefabItemImage + ".yaml")) return Template(PrefabItemImage);
    Log::Error("{}아이템의 이미지가 존재하지 않습니다.", ProductID);
    return LocalDataBase::instance->Placeholder404;
}

std::string SOItem::GetProductID() const {
    if (ItemType == ItemType::Card) return std::to_string(CardIndex);
    if (ItemType == ItemType::Single) return std::string(EnumName(SingleType));
    return ProductID;
}

// Works on a copy, so the catalogue's own entry keeps its prices.
SOItem SOItem::AsGift() const {
    SOItem gift = *this;
    gift.IsRVItem = false;
    gift.PriceCoin = gift.PriceCrystal = 0;
    gift.PriceCardReward = gift.PricePremiumCardReward = gift.PriceSpecialCardReward = 0;
    return gift;
}

void Read(const Data& data, SOItem& item) {
    // Clears whatever the caller's item held, since the card branch sets only some of the fields.
    item = {};
    if (data.IsScalar()) {
        const SOItem* product = SOItem::Find(data.Text());
        if (!product) data.Fail("unknown product '" + data.Text() + "'");
        item = *product;
    } else if (data["Card"]) {
        data.Allow({"Card", "amount"});
        item.ItemType = ItemType::Card;
        item.CardIndex = data["Card"].As<int>();
        item.CardAmount = data.Need("amount").As<int>();
        item.IsSummary = true;
    } else {
        const auto amounts = data.As<std::map<SingleType, int>>();
        // A map such as {Coin: 500, Crystal: 5} is refused, as is an empty one, because an item
        // holds a single resource.
        if (amounts.size() != 1) data.Fail("a reward is one resource and its amount");
        item = SOItem::Resource(amounts.begin()->first, amounts.begin()->second);
    }
}

}  // namespace game
