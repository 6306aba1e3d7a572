// What an item holds for a player of some level. The confirmation screen and the odds table show these figures, and
// the backend rolls by them.
#pragma once

#include <vector>

#include "rules/Catalogue.h"
#include "rules/Dice.h"
#include "rules/HeadTable.h"

namespace rules {

// Everything but the legendary cards above `legendMin` is guaranteed.
struct BoxContents {
    int coins = 0;
    int crystals = 0;
    int wings = 0;
    int normal = 0;
    int magic = 0;
    int epic = 0;
    int legendMin = 0;
    int legendMax = 0;
    float legendChance = 0;

    bool HasCards() const { return normal + magic + epic + legendMax > 0; }
    // The mean number of cards of a rarity in one box.
    double Expected(Rarity rarity) const;
    // From 0 to 1: that the box holds any card of the rarity.
    double ChanceOfAny(Rarity rarity) const;
    // From 0 to 1: the rarity's part of all the cards. Its collectable heads are equally likely.
    double Share(Rarity rarity) const;
};

BoxContents ContentsOf(const Item& item, int level);

struct CardStack {
    int head = 0;
    int count = 0;
};

// What the player receives.
struct Grant {
    int coins = 0;
    int crystals = 0;
    int wings = 0;
    int specialCardReward = 0;
    bool vip = false;
    bool royal = false;
    // One stack for each head, the rarest last.
    std::vector<CardStack> cards;
};

// Opens an item of any type.
Grant Open(const Item& item, int level, const HeadTable& heads, Dice& dice);

}  // namespace rules
