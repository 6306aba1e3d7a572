// Everything that can be bought or won, as content/tables/items lists it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

enum class ItemType { Package, Item, Card, Single };
enum class SingleType { Coin, Crystal, Wing, SpecialCardReward };

// An amount grows by its increment with each level of the player.
struct Item {
    rules::ItemType ItemType = ItemType::Package;
    bool ShowPopupOnReceive = true;
    bool IsSummary = false;
    std::string ProductID;

    int CoinAmount = 0;
    float CoinAmountIncrement = 0;
    int CrystalAmount = 0;
    float CrystalAmountIncrement = 0;
    int NormalAmount = 0;
    float NormalAmountIncrement = 0;
    int MagicAmount = 0;
    float MagicAmountIncrement = 0;
    int EpicAmount = 0;
    float EpicAmountIncrement = 0;
    float LegendAmountMin = 0;
    float LegendAmountMax = 0;
    // The chance of each legendary card beyond the least.
    float LegendChance = 0.5f;
    int WingAmunt = 0;
    bool GrantsVip = false;
    bool GrantsRoyal = false;

    int CardIndex = 0;
    int CardAmount = 0;
    rules::SingleType SingleType = SingleType::Coin;
    int SingleAmount = 0;

    bool IsRVItem = false;
    int PriceCoin = 0;
    int PriceCrystal = 0;
    int PriceCardReward = 0;
    int PricePremiumCardReward = 0;
    int PriceSpecialCardReward = 0;

    // The path of the item's picture under content/.
    std::string PrefabItemImage;
};

class Catalogue {
public:
    // Throws, naming the file, when one cannot be read or a product id occurs twice.
    static Catalogue Load(const std::filesystem::path& content);

    // By file name, then as each file lists them.
    const std::vector<Item>& Items() const { return items; }
    const Item* Find(std::string_view productId) const;

private:
    std::vector<Item> items;
};

}  // namespace rules
