/*
 * Loads the item tables into one list and finds items in it by product id. Load has
 * ReadTableFolder parse each file, makes an Item of each row with ReadItem, and checks its id
 * before adding it. An exception from a row stops the load, and ReadTableFile adds the file's name
 * to it on the way out.
 */
#include "rules/Catalogue.h"

#include <algorithm>

#include "rules/TableFile.h"

namespace rules {
namespace {

Item ReadItem(const YAML::Node& row) {
    Item item;
    if (const YAML::Node type = row["ItemType"]) {
        // ReadChoice returns a position, so the names must stand in the order of the enum: "Card"
        // is at 2, as ItemType::Card is. The same holds for SingleType below.
        item.ItemType = static_cast<ItemType>(ReadChoice(type, {"Package", "Item", "Card", "Single"}));
    }
    if (const YAML::Node type = row["SingleType"]) {
        item.SingleType = static_cast<SingleType>(ReadChoice(type, {"Coin", "Crystal", "Wing", "SpecialCardReward"}));
    }
    // Keys must match the tables letter for letter, since one that is not found keeps the default
    // of Item without an error.
    ReadField(row, "ShowPopupOnReceive", item.ShowPopupOnReceive);
    ReadField(row, "IsSummary", item.IsSummary);
    ReadField(row, "ProductID", item.ProductID);
    ReadField(row, "CoinAmount", item.CoinAmount);
    ReadField(row, "CoinAmountIncrement", item.CoinAmountIncrement);
    ReadField(row, "CrystalAmount", item.CrystalAmount);
    ReadField(row, "CrystalAmountIncrement", item.CrystalAmountIncrement);
    ReadField(row, "NormalAmount", item.NormalAmount);
    ReadField(row, "NormalAmountIncrement", item.NormalAmountIncrement);
    ReadField(row, "MagicAmount", item.MagicAmount);
    ReadField(row, "MagicAmountIncrement", item.MagicAmountIncrement);
    ReadField(row, "EpicAmount", item.EpicAmount);
    ReadField(row, "EpicAmountIncrement", item.EpicAmountIncrement);
    ReadField(row, "LegendAmountMin", item.LegendAmountMin);
    ReadField(row, "LegendAmountMax", item.LegendAmountMax);
    ReadField(row, "LegendChance", item.LegendChance);
    ReadField(row, "WingAmunt", item.WingAmunt);
    ReadField(row, "GrantsVip", item.GrantsVip);
    ReadField(row, "GrantsRoyal", item.GrantsRoyal);
    ReadField(row, "CardIndex", item.CardIndex);
    ReadField(row, "CardAmount", item.CardAmount);
    ReadField(row, "SingleAmount", item.SingleAmount);
    ReadField(row, "IsRVItem", item.IsRVItem);
    ReadField(row, "PriceCoin", item.PriceCoin);
    ReadField(row, "PriceCrystal", item.PriceCrystal);
    ReadField(row, "PriceCardReward", item.PriceCardReward);
    ReadField(row, "PricePremiumCardReward", item.PricePremiumCardReward);
    ReadField(row, "PriceSpecialCardReward", item.PriceSpecialCardReward);
    ReadField(row, "PrefabItemImage", item.PrefabItemImage);
    return item;
}

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& content) {
    Catalogue catalogue;
    ReadTableFolder(content / "tables/items", [&](const YAML::Node& rows) {
        for (const YAML::Node& row : rows) {
            Item item = ReadItem(row);
            // Find searches the rows of earlier files as well as this one's, so an id is unique
            // across the whole folder.
            if (item.ProductID.empty() || catalogue.Find(item.ProductID)) {
                // The mark adds the row's line and column to the message.
                throw YAML::Exception(row.Mark(), "every item needs a ProductID of its own");
            }
            catalogue.items.push_back(std::move(item));
        }
    });
    return catalogue;
}

const Item* Catalogue::Find(std::string_view productId) const {
    // Compares ids exactly, one item after another. The pointer leads into the catalogue's own
    // vector, so it must not outlive the catalogue.
    const auto found = std::ranges::find(items, productId, &Item::ProductID);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace rules
