/*
 * Turns an item into amounts for a player's level, and those into what the player receives.
 * ContentsOf scales the figures, and both the odds and the rolls of OpenBox rest on its result.
 * Open chooses the path by item type, and only boxes draw from the dice. They draw in a fixed
 * order, the legendary chances before the deals, so moving a draw changes what a seed gives.
 */
#include "rules/Box.h"

#include <algorithm>
#include <cmath>

namespace rules {
namespace {

// In single precision, as the screens work it out.
int AtLevel(int amount, float increment, int level) {
    // Rounds down after scaling: 10 with an increment of 0.5 is 11.5 at level 3, which gives 11.
    return static_cast<int>(std::floor(static_cast<float>(amount) + increment * static_cast<float>(level)));
}

// Few stacks, so that even a large box is opened in a few taps.
int StacksFor(Rarity rarity, int cards) {
    // One stack for each card, which Deal then cuts to the number of heads in the pool.
    if (rarity == Rarity::Legendary) return cards;
    if (rarity == Rarity::Normal && cards >= 30) return 3;
    return cards >= 6 ? 2 : 1;
}

void Deal(Rarity rarity, int cards, const HeadTable& heads, Dice& dice, std::vector<CardStack>& stacks) {
    if (cards <= 0) return;
    auto pool = heads.Collectable(rarity);
    dice.Shuffle(pool);
    // The pool is shuffled, so its first heads are a random choice without repeats. An empty pool
    // makes no stacks.
    const int kinds = std::min(StacksFor(rarity, cards), static_cast<int>(pool.size()));
    for (int i = 0; i < kinds; ++i) {
        const int left = kinds - i;
        const int even = cards / left;
        // Each stack but the last gets its even part less up to half of it, and the last takes the
        // remainder, so the counts add up to `cards`. With 30 cards in 3 stacks, the first gets 5
        // to 10; after a 7, the second gets 6 to 11 of the 23 left.
        const int count = left == 1 ? cards : even - dice.Below(even / 2 + 1);
        stacks.push_back({pool[i]->Index, count});
        cards -= count;
    }
}

Grant OpenBox(const Item& item, int level, const HeadTable& heads, Dice& dice) {
    const BoxContents contents = ContentsOf(item, level);
    Grant grant{.coins = contents.coins, .crystals = contents.crystals, .wings = contents.wings};
    int legends = contents.legendMin;
    // Each card above the least is a roll of its own, adding 0 or 1.
    for (int i = contents.legendMin; i < contents.legendMax; ++i) legends += dice.Chance(contents.legendChance);
    // The deals append to one list, so their order is what puts the rarest last.
    Deal(Rarity::Normal, contents.normal, heads, dice, grant.cards);
    Deal(Rarity::Magic, contents.magic, heads, dice, grant.cards);
    Deal(Rarity::Epic, contents.epic, heads, dice, grant.cards);
    Deal(Rarity::Legendary, legends, heads, dice, grant.cards);
    return grant;
}

Grant OpenSingle(const Item& item) {
    switch (item.SingleType) {
        case SingleType::Coin: return {.coins = item.SingleAmount};
        case SingleType::Crystal: return {.crystals = item.SingleAmount};
        case SingleType::Wing: return {.wings = item.SingleAmount};
        case SingleType::SpecialCardReward: return {.specialCardReward = item.SingleAmount};
    }
    return {};
}

}  // namespace

double BoxContents::Expected(Rarity rarity) const {
    switch (rarity) {
        case Rarity::Normal: return normal;
        case Rarity::Magic: return magic;
        case Rarity::Epic: return epic;
        // With 1 to 3 cards at a chance of 0.5, the mean is 1 + 0.5 * 2 = 2.
        case Rarity::Legendary: return legendMin + static_cast<double>(legendChance) * (legendMax - legendMin);
    }
    return 0;
}

double BoxContents::ChanceOfAny(Rarity rarity) const {
    // One minus the chance that every roll misses: two rolls at 0.5 give 1 - 0.25 = 0.75.
    if (rarity == Rarity::Legendary && legendMin == 0) return 1 - std::pow(1.0 - legendChance, legendMax);
    return Expected(rarity) > 0 ? 1 : 0;
}

double BoxContents::Share(Rarity rarity) const {
    double total = 0;
    for (const Rarity each : rarities) total += Expected(each);
    // A box without cards would otherwise divide zero by zero.
    return total > 0 ? Expected(rarity) / total : 0;
}

// Wings and the legendary figures do not grow with the level. A maximum below the minimum is
// raised to it, so the number of rolls is never negative.
BoxContents ContentsOf(const Item& item, int level) {
    return {.coins = AtLevel(item.CoinAmount, item.CoinAmountIncrement, level),
            .crystals = AtLevel(item.CrystalAmount, item.CrystalAmountIncrement, level),
            .wings = item.WingAmunt,
            .normal = AtLevel(item.NormalAmount, item.NormalAmountIncrement, level),
            .magic = AtLevel(item.MagicAmount, item.MagicAmountIncrement, level),
            .epic = AtLevel(item.EpicAmount, item.EpicAmountIncrement, level),
            .legendMin = static_cast<int>(item.LegendAmountMin),
            .legendMax = static_cast<int>(std::max(item.LegendAmountMin, item.LegendAmountMax)),
            .legendChance = item.LegendChance};
}

Grant Open(const Item& item, int level, const HeadTable& heads, Dice& dice) {
    Grant grant;
    switch (item.ItemType) {
        case ItemType::Card: grant.cards = {{item.CardIndex, item.CardAmount}}; break;
        case ItemType::Single: grant = OpenSingle(item); break;
        case ItemType::Package:
        case ItemType::Item: grant = OpenBox(item, level, heads, dice); break;
    }
    // Set after the switch, because the cases for singles and boxes replace the whole grant.
    grant.vip = item.GrantsVip;
    grant.royal = item.GrantsRoyal;
    return grant;
}

}  // namespace rules
