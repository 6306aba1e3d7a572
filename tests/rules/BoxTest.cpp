#include "rules/Box.h"

#include <gtest/gtest.h>

#include <set>

#include "sandbox/Sandbox.h"

namespace rules {
namespace {

TEST(Box, TenThousandHoldWhatTheOddsTableShows) {
    const HeadTable heads({{100, Rarity::Normal, false, true},
                           {101, Rarity::Normal, false, true},
                           {102, Rarity::Normal, false, true},
                           {103, Rarity::Normal, false, true},
                           {200, Rarity::Magic, false, true},
                           {300, Rarity::Epic, false, true},
                           {500, Rarity::Legendary, true, true},
                           {516, Rarity::Legendary, true, false}});
    const Item box{.ItemType = ItemType::Item,
                   .CoinAmount = 100,
                   .CoinAmountIncrement = 2.5f,
                   .NormalAmount = 30,
                   .NormalAmountIncrement = 1.5f,
                   .MagicAmount = 7,
                   .EpicAmountIncrement = 0.3f,
                   .LegendAmountMax = 2,
                   .LegendChance = 0.2f};
    constexpr int boxes = 10'000;
    Dice dice(1);
    std::map<int, double> perBox;
    double withLegend = 0;
    for (int i = 0; i < boxes; ++i) {
        const Grant grant = Open(box, 5, heads, dice);
        std::map<Rarity, int> cards;
        std::set<int> seen;
        for (const CardStack& stack : grant.cards) {
            ASSERT_TRUE(stack.count > 0 && seen.insert(stack.head).second);
            cards[heads.Find(stack.head)->Rarity] += stack.count;
            perBox[stack.head] += double(stack.count) / boxes;
        }
        ASSERT_EQ((std::array{grant.coins, cards[Rarity::Normal], cards[Rarity::Magic], cards[Rarity::Epic]}),
                  (std::array{112, 37, 7, 1}));
        withLegend += cards[Rarity::Legendary] > 0;
    }

    const BoxContents shown = ContentsOf(box, 5);
    EXPECT_NEAR(withLegend / boxes, shown.ChanceOfAny(Rarity::Legendary), 0.02);
    EXPECT_NEAR(perBox[500], shown.Expected(Rarity::Legendary), 0.02);
    EXPECT_NEAR(shown.Share(Rarity::Magic), 7 / 45.4, 1e-6);
    for (int head = 100; head <= 103; ++head) EXPECT_NEAR(perBox[head], 37 / 4.0, 0.3);
    EXPECT_EQ(perBox[516], 0);
}

TEST(Catalogue, EveryItemGrantsSomethingThatAPlayerCanOwn) {
    const auto content = backend::test::BuildFolder() / "content";
    const HeadTable heads = HeadTable::Load(content);
    const Catalogue catalogue = Catalogue::Load(content);
    Dice dice(1);
    for (const Item& item : catalogue.Items()) {
        const Grant grant = Open(item, 1, heads, dice);
        EXPECT_TRUE(grant.coins + grant.crystals + grant.wings + grant.specialCardReward > 0 || grant.vip ||
                    grant.royal || !grant.cards.empty())
            << item.ProductID;
        for (const CardStack& stack : grant.cards) {
            EXPECT_TRUE(heads.Find(stack.head) && heads.Find(stack.head)->IsCollectable) << item.ProductID;
        }
    }
}

}  // namespace
}  // namespace rules
