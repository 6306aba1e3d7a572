// Whatever goes wrong with a purchase, the player has either the price or the goods, in memory and in the store.
#include "engine/device/Settings.h"
#include "game/GameTest.h"
#include "game/battle/stage/reward/StageRewardManager.h"
#include "game/data/UserDataManager.h"
#include "game/economy/grants/IAPResponse.h"
#include "game/economy/purchase/IAPManager.h"
#include "rules/Box.h"

namespace game {
namespace {

using launch::Json;

// A way to buy something: `start` leads up to the button that sends the request, or sends it itself.
struct Deal {
    const char* name;
    std::function<void(launch::Driver&)> start;
    // Null when `start` sends the request itself; Buy then repeats `start` for each tap instead of
    // tapping.
    const char* button;
    // A top-level key of the player's record, unlike the goods, which may lie deeper and need a
    // JSON pointer.
    const char* priceKey;
    int price;
    const char* goodsPointer;
    int goods;
};

// Built by hand, so its price and amount do not depend on the catalogue. Both must match the
// "Resource" deal and the purse below.
SOItem CrystalsForCoins() {
    SOItem item;
    item.ItemType = ItemType::Single;
    item.SingleType = SingleType::Crystal;
    item.SingleAmount = 7;
    item.PriceCoin = 300;
    return item;
}

// Each price is all that the player has, so paying twice would show as a debt.
constexpr const char* purse =
    R"({"ReceivedDailyReward": true, "Coin": 300, "Crystal": 20, "CardReward": 30, "Wing": 5, "Level": 1})";

// The amounts are what one purchase moves. For "Box", 20 crystals go and 110 coins come, so the
// purse ends with 0 crystals and 410 coins.
const Deal deals[] = {
    {"Box", [](auto& driver) { driver.Do("buy box_wood"); }, "PayCrystal", "Crystal", 20, "/Coin", 110},
    {"Gauge", [](auto&) {}, "OpenCardReward", "CardReward", 30, "/Coin", 165},
    {"Cards", [](auto&) { IAPManager::instance->GetCardReward(100, 9, 300); }, nullptr, "Coin", 300, "/CardData/0/mt",
     9},
    {"Resource", [](auto&) { IAPManager::instance->TryPurchase(CrystalsForCoins()); }, nullptr, "Coin", 300, "/Crystal",
     7},
};

// Runs every test below once per deal. A test calls Buy under some disturbance of the network or
// the screen, then ExpectBought compares the player with the snapshot taken in SetUp.
class Mishap : public SignedInTest, public testing::WithParamInterface<Deal> {
protected:
    void SetUp() override {
        SignIn();
        Do(std::string("patch ") + purse);
        Settle();
        // Read only after the patch has settled, since all later differences are measured from
        // here.
        before = Do("record")["record"];
    }

    // For a deal with a button, `start` runs once and only the button is tapped repeatedly, as a
    // hasty player would do. For the others the request itself is repeated.
    void Buy(int taps = 1) {
        const Deal& deal = GetParam();
        for (int i = 0; i < (deal.button ? 1 : taps); ++i) deal.start(driver);
        if (!deal.button) return;
        Do(std::string("until button ") + deal.button);
        Do("wait 0.5");
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            // Matches a button whose sole action is the wanted one; a button that does more is
            // passed over.
            if (button["actions"] != Json::array({deal.button})) continue;
            const auto rect = button["rect"].get<std::array<int, 4>>();
            // Aims at the middle: a rectangle of 100, 40, 60, 20 is tapped at 130, 50. The place
            // is worked out once, so a second tap lands there even if the screen has changed
            // since.
            for (int i = 0; i < taps; ++i) Do(fmt::format("tap {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
        }
    }

    // Checks the record in memory and the one in the store, so neither may run ahead of the other.
    // With `times` 0 both must still equal the snapshot in price and goods.
    void ExpectBought(int times) {
        const Deal& deal = GetParam();
        const Json::json_pointer goods(deal.goodsPointer);
        for (const Json& record : {Json(Do("record")["record"]), StoredPlayer()}) {
            EXPECT_EQ(before[deal.priceKey].get<int>() - record[deal.priceKey].get<int>(), times * deal.price);
            EXPECT_EQ(record[goods].get<int>() - before[goods].get<int>(), times * deal.goods);
        }
    }

    // Closing the reward show must not pay the goods again, so the count is still one afterwards.
    void CollectAndExpectBought() {
        Do("collect any");
        Settle();
        ExpectBought(1);
    }

    Json before;
};

TEST_P(Mishap, AFailedRequestCostsNothingAndCanBeRepeated) {
    Do("net fail /api/v1/purchases");
    Buy();
    Do("until popup IAPRequestFail");
    // Saving now would carry a price already taken in memory into the store, where the next check
    // would find it.
    Player().UploadData();
    Settle();
    ExpectBought(0);
    Do("click OK");
    // The failure set above applied to one request only, so this attempt goes through.
    Buy();
    CollectAndExpectBought();
}

TEST_P(Mishap, ADoubleTapAndEscapeDuringASlowRequestBuyOnce) {
    Do("net delay 2");
    // The slow answer leaves time for the second tap and both Escapes to arrive while the first
    // request is open.
    Buy(2);
    Do("key Escape");
    Do("key Escape");
    Settle();
    Do("net delay 0");
    CollectAndExpectBought();
}

TEST_P(Mishap, ASaveDuringTheRequestStillHoldsThePrice) {
    Do("net delay 3");
    Buy();
    Player().UploadData();
    // Shorter than the delay of 3, so the purchase is still unanswered when the records are
    // compared.
    Do("wait 1");
    ExpectBought(0);
}

TEST_P(Mishap, EscapeAndMidnightDuringTheShowChangeNothing) {
    Buy();
    Settle();
    // Price and goods have already changed hands before the show is collected; the show only
    // presents them.
    ExpectBought(1);
    // Not every deal opens this popup, so Escape is tried only where it is the one on screen.
    if (Do("screen")["popups"] == Json::array({"RewardOpen"})) {
        Do("key Escape");
        Do("expect popup RewardOpen");
    }
    Do("away 43200");
    Do("wait 2");
    ExpectBought(1);
    CollectAndExpectBought();
}

TEST_P(Mishap, AGameEndedDuringTheShowKeepsTheGoods) {
    Buy();
    Settle();
    // The show is never collected, so after the restart the goods can come only from what was
    // stored.
    Do("restart");
    Do("until scene Main");
    ExpectBought(1);
}

// Names each run after its deal, as in "Purchase/Mishap.AGameEndedDuringTheShowKeepsTheGoods/Box".
INSTANTIATE_TEST_SUITE_P(Purchase, Mishap, testing::ValuesIn(deals), [](const auto& info) { return info.param.name; });

using Purchase = SignedInTest;

TEST_F(Purchase, AnAnswerThatCannotBeAppliedIsRefusedWhole) {
    // Only the card list varies; the rest is a valid answer, so a throw can be put down to the
    // cards.
    const auto read = [](const std::string& cards) {
        return IAPResponse::FromJSON(R"({"itemType": 1, "showPopupOnReceive": true, "isSummary": false, "coin": 12.9,
            "crystal": 0, "wing": 0, "vip": false, "royal": false, "specialCardReward": 0, "card": )" +
                                     cards + "}");
    };
    const IAPResponse sound = read(R"([null, {"index": 100, "mt": 2}])");
    EXPECT_EQ(sound.Coin, 12);
    EXPECT_EQ(sound.Card.size(), 1u);
    // The second list has a good card before an unknown one: a single bad entry refuses the whole
    // answer, so no part of it can be granted.
    for (const char* cards : {R"([{"index": 0, "mt": 1}])", R"([{"index": 100, "mt": 1}, {"index": 9999, "mt": 1}])",
                              R"([{"index": 100}])", "3"}) {
        EXPECT_ANY_THROW(read(cards)) << cards;
    }
}

TEST_F(Purchase, APriceThatIsGoneWhenTheVideoEndsIsToldAndNotTaken) {
    Do(std::string("patch ") + purse);
    SOItem item = CrystalsForCoins();
    // Puts a reward video before the request, which opens a gap between the first look at the
    // price and its payment.
    item.IsRVItem = true;
    IAPManager::instance->TryPurchase(item);
    Do("until popup RewardVideo 1");
    // Spent elsewhere while the video plays.
    UserDataManager::instance->DecreaseCoin(100);
    Do("until not popup RewardVideo 10");
    Do("until text \"no longer have enough\" 1");
    Settle();
    // The 200 coins left cannot cover the price of 300, so no crystals arrive and only the 100
    // spent elsewhere are gone.
    EXPECT_EQ(StoredPlayer()["Crystal"], 20);
    EXPECT_EQ(Player().Coin, 200);
    // Nor is it owed, to be had for nothing at the next start.
    EXPECT_FALSE(StoredPlayer().contains("OwedVideoGrants"));
}

TEST_F(Purchase, AVideosOwedGrantIsAskedForAtItsPriceUntilItIsSettled) {
    // As sold for nothing. The record names the product where an older game reads it, and its price beside it; the
    // oldest game kept the product alone, and a later one the product and its price together.
    const Json product = "pack_crystal_video";
    const Json price = {{"PriceCoin", 0}, {"PriceCrystal", 0}, {"ProductID", "pack_crystal_video"}};
    const Json priced = {{"OwedVideoGrants", {product}}, {"OwedVideoGrantPrices", {price}}};
    const Json older = {{"OwedVideoGrants", {product}}};
    const Json together = {{"OwedVideoGrants", {price}}};
    const Json settled = {{"OwedVideoGrants", nullptr}, {"OwedVideoGrantPrices", nullptr}};
    // One case: what the record holds at the start, how the request is answered, and what must be
    // stored afterwards. A grant kept without its price costs the catalogue's 100 coins, leaving
    // 200; one kept with its price of 0 leaves 300.
    const struct {
        Json kept;
        // The status that the request fails with, or 0 to let it through. After 500 the grant
        // stays owed for another try, while 400 settles it without goods.
        int refusal;
        int coin;
        int crystal;
        // For the grant kept in the combined form, a failed try also rewrites it into the two
        // separate lists.
        Json owed;
    } answers[] = {{older, 0, 200, 2, settled},    {older, 500, 300, 0, older},     {older, 400, 300, 0, settled},
                   {together, 0, 300, 2, settled}, {together, 500, 300, 0, priced}, {priced, 0, 300, 2, settled},
                   {priced, 500, 300, 0, priced}};
    // The rows share one player, and a patch sets only the keys it names. A row that leaves a
    // price behind must therefore be followed by one that writes its own.
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.kept.dump() + " " + std::to_string(answer.refusal));
        Json patch = {{"ReceivedDailyReward", true}, {"Coin", 300}, {"Crystal", 0}};
        patch.update(answer.kept);
        Do("patch " + patch.dump());
        Settle();
        Do("restart");
        // As a later catalogue may sell it; the catalogue lasts until the game's next restart.
        const_cast<SOItem*>(SOItem::Find("pack_crystal_video"))->PriceCoin = 100;
        // Has to be in place before the lobby is reached, as the start asks for owed grants by
        // itself.
        if (answer.refusal) Do(fmt::format("net fail /api/v1/purchases {}", answer.refusal));
        Do("until scene Main");
        Settle();
        const Json stored = StoredPlayer();
        EXPECT_EQ(stored["Coin"], answer.coin);
        EXPECT_EQ(stored["Crystal"], answer.crystal);
        // A missing key and a null count as the same here, since both mean that nothing is owed.
        for (const char* key : {"OwedVideoGrants", "OwedVideoGrantPrices"})
            EXPECT_EQ(stored.value(key, Json()), answer.owed.value(key, Json())) << key;
    }
}

TEST_F(Purchase, ARunsItemStaysOwedUntilItIsGrantedOnce) {
    Do(std::string("patch ") + purse);
    Do("league");
    // Stands in for winning the box during a run, so that PayInGameReward has something to ask
    // for.
    StageRewardManager::instance->inGameReward.emplace().item = *SOItem::Find("box_champion");
    Do("net fail /api/v1/purchases");
    StageRewardManager::instance->PayInGameReward();
    Do("until popup IAPRequestFail");
    EXPECT_EQ(Player().Crystal, 20);
    // With the player, not on this device.
    EXPECT_EQ(StoredPlayer()["OwedRunItems"], Json::array({"box_champion"}));
    // The lobby asks again, in vain; so does the next start, with success.
    Do("net fail /api/v1/purchases");
    Do("until scene Main");
    Do("until popup IAPRequestFail");
    Do("restart");
    Do("until scene Main");
    Do("collect");
    Settle();
    Do("expect not popup RewardOpen");
    // The box brings 10 crystals on top of the 20; a second grant would show as 40.
    EXPECT_EQ(StoredPlayer()["Crystal"], 30);
}

TEST_F(Purchase, AnOwedItemRefusedForGoodEndsAndTheRunIsPaid) {
    // The owed item comes before the run's own reward. With 500 it stays owed and the 50 gold has
    // to wait, so coins remain 300; with 400 it is dropped and the gold is paid, giving 350.
    for (const auto& [status, popup, coins, owed] :
         {std::tuple{500, "IAPRequestFail", 300, Json::array({"box_champion"})},
          {400, "IAPRequestRefused", 350, Json()}}) {
        SCOPED_TRACE(status);
        Do(R"(patch {"ReceivedDailyReward": true, "Coin": 300, "OwedRunItems": ["box_champion"], "KeptRunReward":
            {"LevelExp": 0, "Medal": 0, "CardReward": 0, "PremiumCardReward": 0, "Gold": 50}})");
        Settle();
        Do(fmt::format("net fail /api/v1/purchases {}", status));
        StageRewardManager::instance->PayReward();
        Do(fmt::format("until popup {}", popup));
        Do("click OK");
        Settle();
        EXPECT_EQ(StoredPlayer()["Coin"], coins);
        EXPECT_EQ(StoredPlayer()["OwedRunItems"], owed);
    }
}

TEST_F(Purchase, AnOwedItemThatIsNoProductIsDroppedAndTheRestPaid) {
    Do(R"(patch {"ReceivedDailyReward": true})");
    // As an older game left them on the device.
    Settings::SetString("OwedRunItems/" + UserDataManager::AuthUID, "box_gone box_champion ");
    Do("restart");
    Do("until scene Main");
    Do("collect");
    Settle();
    EXPECT_EQ(StoredPlayer()["Crystal"], 10);
    EXPECT_TRUE(StoredPlayer()["OwedRunItems"].is_null());
    // Once taken over, the entry on the device has to go, or the next start would read it again.
    EXPECT_FALSE(Settings::Has("OwedRunItems/" + UserDataManager::AuthUID));
}

// The game closes before the store answers the save that holds what it was told; the next start must neither miss
// nor repeat it.
class ClosedBeforeTheAnswer : public SignedInTest {
protected:
    void SetUp() override {
        SignIn();
        Do(R"(patch {"ReceivedDailyReward": true})");
        Settle();
    }

    // Runs `save` while answers are slow, and restarts at once.
    void CloseAfter(const std::function<void()>& save) {
        // Slow answers make sure that the restart comes before the game learns whether its save
        // arrived. The delay is lifted afterwards so that the next start can finish.
        Do("net delay 2");
        save();
        Do("restart");
        Do("net delay 0");
        Do("until scene Main");
        Settle();
    }

    void StartAgain() {
        Do("restart");
        Do("until scene Main");
        Settle();
    }
};

TEST_F(ClosedBeforeTheAnswer, ARunsMedalsReachTheRegionOnce) {
    CloseAfter([] {
        Player().KeptRunReward.Medal = 3;
        StageRewardManager::instance->PayReward();
    });
    EXPECT_EQ(StoredPlayer()["Medal"], 3);
    EXPECT_EQ(Stored("rank", "RegionMedals/None"), 3);
    StartAgain();
    // Another start must find nothing left to report; a repeated report would make this 6.
    EXPECT_EQ(Stored("rank", "RegionMedals/None"), 3);
    EXPECT_TRUE(StoredPlayer()["UnreportedMedals"].is_null());
}

TEST_F(ClosedBeforeTheAnswer, AMedalReportWhoseAnswerIsLostCountsOnce) {
    CloseAfter([this] {
        Player().KeptRunReward.Medal = 3;
        StageRewardManager::instance->PayReward();
        // Waits until the store has counted the report while the game still has no answer. The
        // next start cannot know this and may send it again, yet it must count once.
        Do("until db rank RegionMedals/None 3");
    });
    EXPECT_EQ(Stored("rank", "RegionMedals/None"), 3);
    EXPECT_TRUE(StoredPlayer()["UnreportedMedals"].is_null());
    EXPECT_TRUE(StoredPlayer()["MedalReport"].is_null());

    // Medals that an older game left unreported, with no report made for them.
    Do(R"(patch {"UnreportedMedals": 4})");
    StageRewardManager::instance->PayReward();
    Settle();
    // The 3 from before plus the 4 that had no report of their own.
    EXPECT_EQ(Stored("rank", "RegionMedals/None"), 7);
}

// Medals that waited, as an older game or runs whose reports could not go out leave them, then a won final's.
TEST_F(ClosedBeforeTheAnswer, ManyWaitingMedalsReachTheRegionOnceEach) {
    const auto region = [this] {
        const Json total = Stored("rank", "RegionMedals/Red");
        // A region without medals yet has no entry, which counts as 0.
        return total.is_null() ? 0 : total.get<int>();
    };
    for (const char* waiting :
         {R"({"Region": "Red", "UnreportedMedals": 100})",
          R"({"Region": "Red", "UnreportedMedals": 100, "MedalReport": {"Id": "older", "Count": 100}})"}) {
        SCOPED_TRACE(waiting);
        // The second round adds to the total of the first, so only the difference is compared.
        const int before = region();
        Do(std::string("patch ") + waiting);
        Player().KeptRunReward.Medal = 20;
        StageRewardManager::instance->PayReward();
        Settle();
        // The restart runs between the two checks, so the total must be 100 + 20 both before and
        // after it.
        for (int start = 0; start < 2; ++start, StartAgain()) EXPECT_EQ(region() - before, 120);
        EXPECT_TRUE(StoredPlayer()["UnreportedMedals"].is_null());
        EXPECT_TRUE(StoredPlayer()["MedalReport"].is_null());
    }
}

TEST_F(ClosedBeforeTheAnswer, AMedalReportRefusedForGoodIsSetAside) {
    Do(R"(patch {"UnreportedMedals": 5})");
    // With status 400 the first report is given up for good. Its 5 medals must neither block the
    // later 3 nor be added to them, so the region ends at 3 and not 8.
    Do("net fail /api/v1/trophy 400");
    StageRewardManager::instance->PayReward();
    Settle();
    Player().KeptRunReward.Medal = 3;
    StageRewardManager::instance->PayReward();
    Settle();
    StartAgain();
    EXPECT_EQ(Stored("rank", "RegionMedals/None"), 3);
    EXPECT_TRUE(StoredPlayer()["UnreportedMedals"].is_null());
    EXPECT_TRUE(StoredPlayer()["MedalReport"].is_null());
}

// A won final's box left owed is rolled on the level that the run reached, as it is when it opens before the lobby.
TEST_F(ClosedBeforeTheAnswer, AnOwedBoxIsRolledBeforeTheRunsLevelUpIsPaid) {
    for (const char* box : {"box_champion", "box_boss"}) {
        Do(fmt::format(R"(patch {{"MMR": 490, "KeptRunReward": {{"LevelExp": 300, "Medal": 0, "CardReward": 0,
            "PremiumCardReward": 0, "Gold": 0}}, "OwedRunItems": ["{}"]}})",
                       box));
        // Read before the restart that pays the run, because the box has to be rolled on this
        // level.
        const int level = Player().Level;
        const int coins = Player().Coin;
        StartAgain();
        Do("collect any");
        Settle();
        // Without a level-up both orders of payment would give the same box, and the check below
        // would prove nothing.
        ASSERT_GT(Player().Level, level);
        // Gold is 0 in the run's reward, so the expected gain is the box's coins alone, worked out
        // for the old level.
        EXPECT_EQ(StoredPlayer()["Coin"], coins + rules::ContentsOf(*SOItem::Find(box), level).coins) << box;
        EXPECT_TRUE(StoredPlayer()["OwedRunItems"].is_null());
    }
}

TEST_F(ClosedBeforeTheAnswer, ItemsOwedOnTheDeviceAreAdoptedOnce) {
    Settings::SetString("OwedRunItems/" + UserDataManager::AuthUID, "box_champion ");
    // The session that adopts them.
    CloseAfter([this] {
        Do("restart");
        Do("until scene Main");
    });
    Do("collect any");
    Settle();
    StartAgain();
    Do("collect any");
    Settle();
    // One box gives 10 crystals; 20 would mean that both the device and the record had supplied
    // it.
    EXPECT_EQ(StoredPlayer()["Crystal"], 10);
    EXPECT_TRUE(StoredPlayer()["OwedRunItems"].is_null());
    EXPECT_FALSE(Settings::Has("OwedRunItems/" + UserDataManager::AuthUID));
}

}  // namespace
}  // namespace game
