/*
 * Checks the arithmetic of progress: stats, class-up prices, wing limits, rank thresholds and the
 * daily shop's offers. Apart from the stat test, which builds its own Head, the tests set fields
 * of the shared Player() directly, call the card or manager that acts on them, and read the result
 * back from the same record. Steps within a test build on the state that earlier steps left, so
 * their order matters.
 */
#include "game/OfflineTest.h"
#include "game/data/UserDataManager.h"
#include "game/economy/ranks/RankDataManager.h"
#include "game/economy/ranks/TierDataBase.h"
#include "game/economy/time/TimeManager.h"

namespace {

using namespace game;
using ProgressTest = OfflineTest;

TEST(HeadTest, StatsGrowWithPowerClassAndMergeButALeaderNeverMerges) {
    Head head;
    head.HP = 100;
    head.HPPowerUpIncrement = 0.5f;
    head.AttackSpeed = 1;
    head.AttackSpeedClassUpIncrement = 0.1f;
    head.AttackSpeedPowerUpIncrement = 0.25f;
    head.SpecialStat = 10;
    head.SpecialStatClassUpIncrement1 = 1;
    head.SpecialStatClassUpIncrement2 = 0.5f;
    head.SpecialStatPowerUpIncrement1 = 3;
    head.SpecialStatPowerUpIncrement2 = 0.5f;
    head.SpecialStatMergeLevelIncrement = 2;

    EXPECT_FLOAT_EQ(head.GetHP(1, 1, 1), 100);
    // The arguments are power, class and merge level. Two class-ups give 100 * 1.1^2 = 121, and
    // power and merge add to one factor: 121 * (1 + 0.5 + 1) = 302.5.
    EXPECT_FLOAT_EQ(head.GetHP(2, 3, 2), 302.5f);
    // Each further level adds more than the last: power 4 adds 0.5 * (1 + 2 + 3) and merge 3 adds
    // 1 + 2, so the factor is 1 + 3 + 3 = 7.
    EXPECT_FLOAT_EQ(head.GetHP(4, 1, 3), 700);
    // The merge level of 5 has no effect on speed: 1 + 2 * 0.1 + 0.25 = 1.45.
    EXPECT_FLOAT_EQ(head.GetAttackSpeed(2, 3, 5), 1.45f);
    EXPECT_FLOAT_EQ(head.GetSpecialStat(2, 3, 2), 3 + 24.5f * 3.5f);
    EXPECT_NEAR(head.GetClassUpIncrement(&Head::GetHP, 1, 1, 1), 10, 1e-3);
    EXPECT_FLOAT_EQ(head.GetPowerUpIncrement(&Head::GetHP, 2, 1, 1), 100);

    head.IsSuperHead = true;
    // Only the merge term drops out for a super head: 121 * (1 + 0.5) = 181.5.
    EXPECT_FLOAT_EQ(head.GetHP(2, 3, 2), 181.5f);
    EXPECT_FLOAT_EQ(head.GetSpecialStat(2, 3, 2), 3 + 24.5f * 1.5f);
}

TEST_F(ProgressTest, AClassUpPaysTheOldClassPriceOrDoesNothing) {
    CardData& leader = *Player().FindCard(500);
    // Coins and materials are set afresh on each call, but the class carries over from one call to
    // the next.
    const auto upgrade = [&](int coins, int materials) {
        Player().Coin = coins;
        leader.mt = materials;
        leader.ClassUpgrade();
        return std::tuple(leader.lv, Player().Coin, leader.mt);
    };
    EXPECT_EQ(upgrade(9999, 2), std::tuple(7, 9999, 2));
    EXPECT_EQ(upgrade(10000, 1), std::tuple(7, 10000, 1));
    // Going from 7 to 8 takes 10000 coins and 2 materials, so one of each is left.
    EXPECT_EQ(upgrade(10001, 3), std::tuple(8, 1, 1));
    EXPECT_FLOAT_EQ(Player().GetKingHeadBuffResult(), std::pow(1.005f, 7.0f));
    leader.lv = 14;
    EXPECT_EQ(upgrade(2500000, 500), std::tuple(15, 0, 0));
    // Class 15 is the last: nothing is taken, however much the player has.
    EXPECT_EQ(upgrade(9000000, 900), std::tuple(15, 9000000, 900));
}

TEST_F(ProgressTest, TheWalletCapsRefillsAndEitherPlaysAGainOrAnnouncesIt) {
    UserDataManager& wallet = *UserDataManager::instance;
    std::string heard;
    wallet.EventOnWingChange.Subscribe(&wallet, [&] { heard += fmt::format("={} ", Player().Wing); });
    wallet.EventOnWingGain.Subscribe(&wallet, [&](int from, int to) { heard += fmt::format("{}>{} ", from, to); });

    // Each of the six calls below adds exactly one entry to the text. This one raises the gain
    // event and may pass the limit of 5; the next finds 6 wings and leaves them as they are.
    wallet.IncreaseWing(1, true, true);
    wallet.IncreaseWing(3, false, false);
    wallet.DecreaseWing(1);
    EXPECT_EQ(TimeManager::instance->GetWingTimer(), "00:00");
    wallet.DecreaseWing(1);
    EXPECT_EQ(TimeManager::instance->GetWingTimer(), "30:00");
    wallet.IncreaseWing(3, false, false);
    Player().Vip = true;
    // With Vip the limit is 10, so 5 + 9 stops there.
    wallet.IncreaseWing(9, false, false);
    EXPECT_EQ(heard, "5>6 =6 =5 =4 =5 =10 ");
}

TEST_F(ProgressTest, EveryRankIsReachedAtItsExperienceAndHasATierWithAnIcon) {
    const RankDataManager& ranks = *RankDataManager::instance;
    ASSERT_EQ(ranks.RankDataList.size(), 59u);
    ASSERT_EQ(TierDataBase::instance->TierDatas.size(), 59u);
    EXPECT_LT(ranks.GetExpFillAmount(), 1);
    for (int level = 2; level <= 59; ++level) {
        const int needed = ranks.GetRankData(level)->RankExp;
        // One point short must still give the level below, which pins the threshold from both
        // sides.
        Player().SetUserMMR(needed - 1);
        EXPECT_EQ(Player().Level, level - 1);
        Player().SetUserMMR(needed);
        EXPECT_EQ(Player().Level, level);
        EXPECT_EQ(ranks.GetExpFillAmount(), level < 59 ? 0 : 1);
        EXPECT_TRUE(LocalDataBase::instance->GetUserTierSprite(level));
    }
    EXPECT_EQ(LocalDataBase::instance->GetUserTierSprite(0).Path(), "tiers/UnRank");
    EXPECT_EQ(LocalDataBase::instance->GetUserTierSprite(3).Path(), "tiers/Bronze3");
    EXPECT_EQ(LocalDataBase::instance->GetUserTierSprite(99).Path(), "tiers/GrandMaster");

    // The experience of rank 59 is still set from the loop, so a single check has to climb all the
    // levels at once.
    Player().Level = 1;
    UserDataManager::instance->CheckLevelUp();
    EXPECT_EQ(std::pair(Player().Level, Player().MaxLevel), std::pair(59, 59));
}

TEST_F(ProgressTest, TheDailyShopPricesCardsByRarityAndKeepsItsOdds) {
    constexpr int days = 2000;
    int wingOffers = 0, legendBoxes = 0;
    for (int day = 0; day < days; ++day) {
        // Marks a slot as sold so that the refresh has something to clear.
        Player().DailyShopSoldOut[3] = true;
        UserDataManager::instance->RandomDailyShopItem();
        const auto& offers = Player().DailyShopItemList;
        ASSERT_EQ(Player().DailyShopSoldOut, std::vector<bool>(6, false));
        ASSERT_EQ(offers.at(0), "Free_Box");
        // This compares text, not numbers, which works while the wing offers end in one digit.
        wingOffers += offers[1] >= "Item_Wing1" && offers[1] <= "Item_Wing5";
        legendBoxes += offers.at(5) == "Item_06LegendBox";

        int head = 0, count = 0, price = 0;
        ASSERT_EQ(std::sscanf(offers[4].c_str(), "Card_%d_%d_%d", &head, &count, &price), 3);
        const int unitPrice =
            std::array{10, 50, 250}.at(static_cast<int>(LocalDataBase::instance->FindHead(head)->Rarity));
        ASSERT_EQ(price, count * unitPrice);
        // At 250 a card this allows 1 to 5 cards, at 10 a card 25 to 125.
        ASSERT_TRUE(price >= 250 && price <= 1250) << offers[4];
    }
    EXPECT_NEAR(wingOffers, days * 0.5, days * 0.04);
    EXPECT_NEAR(legendBoxes, days * 0.05, days * 0.02);
}

}  // namespace
