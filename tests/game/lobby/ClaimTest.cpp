// Whatever befalls a claim, the player can still get its coins, and gets them exactly once.
#include <numeric>

#include "engine/core/EnumNames.h"
#include "engine/device/Settings.h"
#include "game/GameTest.h"
#include "game/app/network/DailyRewardRequests.h"
#include "game/app/network/NetworkManager.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"

using namespace game;

namespace {

using Commands = std::vector<std::string>;

struct Claim {
    const char* name;
    // From the home screen to its button.
    Commands way;
    std::string button;
    int coins;
};

const Claim claims[] = {
    {"Quest", {"click buttonQuest"}, "buttonGetReward", 200},
    {"Freebie", {"click buttonQuest"}, "GetDailyRewardCoin", 150},
    {"Rank", {"click buttonRankReward", "wheel -10"}, "TransformRewardBox/RewardBox", 200},
    {"Mail", {"click buttonMail"}, "ButtonRead", 70},
    {"Attendance",
     {"click buttonQuest", "click OpenCalendar", "click ShowRewardTodayPanel 2"},
     "buttonFirstReward",
     300},
};

enum class Mishap { Failure, DoubleTap, Escape, Quit, Midnight };

class ClaimPlay : public SignedInTest {
protected:
    void StartAgain(double later = 0) {
        Do(fmt::format("restart {}", later));
        Do("until scene Main");
        Settle();
        driver.Wait(2);
        if (!Do("screen")["popups"].empty()) Do("key Escape");
    }

    void GoTo(const Claim& claim) {
        for (const std::string& command : claim.way) Do(command);
        driver.Wait(1);
    }

    // For what the game may rightly refuse.
    static void Try(const std::function<void()>& steps) {
        try {
            steps();
        } catch (const std::exception&) {
        }
    }
};

class ClaimTest : public ClaimPlay, public testing::WithParamInterface<std::tuple<Claim, Mishap>> {};

TEST_P(ClaimTest, PaysExactlyOnce) {
    const auto& [claim, mishap] = GetParam();
    Do(R"(db put common-static Message/Mail [{"Id": "gift", "StartDate": "2020-01-01", "EndDate": "2999-01-01",
          "IconType": "Coin", "Amount": 70}])");
    Do(R"(patch {"Coin": 0, "Quest": {"0": {"QuestIndex": 1, "QuestStatus": "Done", "QuestRewardType": "Coin"}}})");
    StartAgain();
    GoTo(claim);

    const auto tap = [this, &button = claim.button] { Do("tap " + button); };
    Do(mishap == Mishap::Failure ? "net fail /api" : "net delay 3");
    tap();
    if (mishap == Mishap::DoubleTap) Try(tap);
    if (mishap == Mishap::Escape) Do("key Escape");
    if (mishap == Mishap::Midnight) Do("away 43200");
    if (mishap != Mishap::Quit) Settle();
    Do("net delay 0");

    StartAgain();
    // A new day rightly brings some of them anew.
    if (mishap != Mishap::Midnight) {
        Try([&, &claim = claim] {
            GoTo(claim);
            tap();
        });
        Settle();
    }
    EXPECT_EQ(StoredPlayer()["Coin"], claim.coins);
}

INSTANTIATE_TEST_SUITE_P(, ClaimTest,
                         testing::Combine(testing::ValuesIn(claims),
                                          testing::Values(Mishap::Failure, Mishap::DoubleTap, Mishap::Escape,
                                                          Mishap::Quit, Mishap::Midnight)),
                         [](const auto& test) {
                             return std::get<0>(test.param).name +
                                    std::string(engine::EnumName(std::get<1>(test.param)));
                         });

// A claim whose grant or whose mark is not saved: after a restart the player gets what it gives, once.
struct LostSave {
    const char* name;
    const Claim& claim;
    const char* failing;
};

const LostSave lostSaves[] = {
    {"RankGrant", claims[2], "/db/unique-static-a/UserData"},
    {"RankMark", claims[2], "/db/unique-static-a/NewReward"},
    {"AttendanceGrant", claims[4], "/db/unique-static-a/UserData"},
};

class LostSaveTest : public ClaimPlay, public testing::WithParamInterface<LostSave> {};

TEST_P(LostSaveTest, PaysExactlyOnce) {
    const LostSave& lost = GetParam();
    Do(R"(patch {"Coin": 0})");
    StartAgain();
    GoTo(lost.claim);
    Do(std::string("net fail ") + lost.failing);
    Do("tap " + lost.claim.button);
    Settle();

    StartAgain();
    Try([&] {
        GoTo(lost.claim);
        Do("tap " + lost.claim.button);
    });
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], lost.claim.coins);
}

INSTANTIATE_TEST_SUITE_P(, LostSaveTest, testing::ValuesIn(lostSaves),
                         [](const auto& test) { return std::string(test.param.name); });

using AttendanceTest = ClaimPlay;

TEST_F(AttendanceTest, AClaimWhoseAnswerWasLostIsSettledAndTheNextDayClaimedOnItsOwn) {
    Do(R"(patch {"Coin": 0})");
    StartAgain();
    GoTo(claims[4]);
    // Longer than the game waits for an answer; the server has the claim by then.
    Do("net delay 20");
    Do("tap buttonFirstReward");
    Do("until popup IAPRequestFail 30");
    Do("net delay 0");

    Do("restart 86400");
    Do("until scene Main");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 300);
    const int wings = StoredPlayer()["Wing"];
    driver.Wait(2);
    if (!Do("screen")["popups"].empty()) Do("key Escape");
    GoTo(claims[4]);
    Do("tap buttonSecondReward");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 300);
    EXPECT_EQ(StoredPlayer()["Wing"], wings + 3);
    EXPECT_EQ(StoredPlayer()["ReceivedDailyReward"], true);
}

TEST_F(AttendanceTest, ACalendarThatLandsWhileAClaimIsUnansweredKeepsTheClaim) {
    Do(R"(patch {"Coin": 0})");
    StartAgain();
    GoTo(claims[4]);
    Do("net delay 3");
    // Asked for before the server has the claim, it lands while the claim's answer is on its way, which is then lost.
    DailyRewardListRequest().SendRequest([](const auto&, int) {}, {});
    driver.Wait(1);
    Do("tap buttonFirstReward");
    driver.Wait(2.5);
    Do("restart");
    Do("net delay 0");
    Do("until scene Main");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 300);
}

TEST_F(AttendanceTest, AClaimRefusedForGoodIsForgottenAndTheNextDayIsTheOnlyOneClaimed) {
    Do(R"(patch {"Coin": 0})");
    StartAgain();
    GoTo(claims[4]);
    // Another claim of today, under an id of its own, as another device of the account would make it meanwhile.
    NetworkManager& network = *NetworkManager::instance;
    network.AddTask(DailyRewardReceiveRequest(*network.DailyRewardDataList[network.DailyRewardIndex], 1).SendRequest());
    Settle();
    Do("tap buttonFirstReward");
    Do("until popup IAPRequestRefused");
    Settle();
    const launch::Json before = StoredPlayer();
    EXPECT_EQ(before["Crystal"], 10);

    // It is not made again, under its id, for the day that follows.
    StartAgain(86400);
    GoTo(claims[4]);
    Do("tap buttonSecondReward");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 0);
    EXPECT_TRUE(StoredPlayer()["CardData"] == before["CardData"]);
    EXPECT_EQ(StoredPlayer()["Wing"], before["Wing"].get<int>() + 3);
}

TEST_F(AttendanceTest, AClaimKeptInAFormThatCannotBeReadIsForgottenAndTodaysCanBeMade) {
    Do(R"(patch {"Coin": 0})");
    engine::Settings::SetString("DailyRewardClaim", "{\"id\": ");
    StartAgain();
    GoTo(claims[4]);
    Do("tap buttonFirstReward");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 300);
}

}  // namespace

namespace {

// A claim that this device kept from an earlier day, beside the claims that the record holds, whose days are counted
// back from the day on which the device starts again. Its id is one the server does not answer again: it has answered
// as many later claims since, or a claim of the same day took that day's grant, or it never reached the server.
struct ForgottenClaim {
    const char* name;
    int daysAgo;
    std::vector<int> heldDaysAgo;
};

std::vector<int> DaysAgo(int from, int count) {
    std::vector<int> days(count);
    std::iota(days.begin(), days.end(), from);
    return days;
}

const ForgottenClaim forgottenClaims[] = {
    {"BehindAMonthOfClaims", 40, DaysAgo(2, 31)},
    {"OfADayThatAnotherClaimTook", 2, {2}},
    {"NeverSent", 3, {2}},
};

class ForgottenClaimTest : public ClaimPlay, public testing::WithParamInterface<ForgottenClaim> {};

// As the device `device` makes it.
std::string ClaimIdOf(const char* device, int daysAgo) {
    constexpr double dayLength = 86'400'000;
    const double today = std::floor(Util::GetCurrentTimeStamp() / dayLength);
    return fmt::format("{}-{}", device, Util::TimeStampText((today - daysAgo) * dayLength + 1000));
}

}  // namespace

// Sent again, it would be taken as today's claim with the old choice of reward: it is forgotten, and today's is the
// player's to make.
TEST_P(ForgottenClaimTest, IsNeverMadeAsTodaysClaim) {
    const ForgottenClaim& forgotten = GetParam();
    GoTo(claims[4]);
    Do("tap buttonFirstReward");
    Settle();

    Do("away 86400");
    std::vector<std::string> held;
    for (const int daysAgo : forgotten.heldDaysAgo) held.push_back(ClaimIdOf("other", daysAgo));
    Do(launch::Json({{"EarlierDailyRewardClaims", held}}).dump().insert(0, "patch "));
    const launch::Json kept = {{"id", ClaimIdOf("this", forgotten.daysAgo)},
                               {"day", static_cast<int>(Util::GetCurrentTimeStamp() / 86'400'000) - forgotten.daysAgo},
                               {"place", 0},
                               {"kind", 0},
                               {"type", static_cast<int>(RewardType::Card)}};
    const std::string setting = "DailyRewardClaim/" + UserDataManager::AuthUID;
    engine::Settings::SetString(setting, kept.dump());
    ASSERT_TRUE(engine::Settings::Save());
    Settle();
    const launch::Json before = StoredPlayer();

    StartAgain();
    const launch::Json after = StoredPlayer();
    EXPECT_EQ(after["ReceivedDailyReward"], false);
    EXPECT_TRUE(after["CardData"] == before["CardData"]);
    EXPECT_FALSE(engine::Settings::Has(setting));
    GoTo(claims[4]);
    Do("tap buttonSecondReward");
    Settle();
    EXPECT_EQ(StoredPlayer()["ReceivedDailyReward"], true);
    EXPECT_TRUE(StoredPlayer()["CardData"] == before["CardData"]);
}

INSTANTIATE_TEST_SUITE_P(, ForgottenClaimTest, testing::ValuesIn(forgottenClaims),
                         [](const auto& test) { return std::string(test.param.name); });
