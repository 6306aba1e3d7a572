#include <random>
#include <set>

#include "../GameTest.h"

namespace {

using launch::Json;

// A new player, who does as the tutorials say.
class TutorialTest : public GameTest {
protected:
    TutorialTest() : GameTest(false) {}
    void SetUp() override { SignIn(); }

    static bool CanTap(const Json& screen, const std::string& name) {
        return std::ranges::any_of(screen["buttons"], [&](const Json& button) {
            return button["name"] == name && button["reachable"] == true && button["enabled"] == true;
        });
    }

    // One move, or a moment's wait. The free rounds are given up at once.
    void Move() {
        const Json screen = Do("screen");
        const Json& tutorial = screen["tutorial"];
        const auto tapped = [&](const std::string& name) {
            const bool offered = CanTap(screen, name);
            if (offered) Do("tap " + name);
            return offered;
        };
        if (screen["loading"] == true) {
            Do("wait 1");
        } else if (std::ranges::count(screen["popups"], Json("RewardOpen"))) {
            Do("collect");
        } else if (!tutorial.is_null() && tutorial["asks"] != "") {
            Do(tutorial["asks"].get<std::string>());
        } else if (tapped("buttonKeepName") || tapped("buttonPayCrystal") || tapped("buttonComplete")) {
        } else if (tapped("buttonRegion3") || tapped("buttonContinue")) {
        } else if (tapped("inputField")) {
            Do("type 7");
        } else if (tutorial.is_null() && screen["scene"] == "TutorialGame" &&
                   screen["battle"]["phase"] == "placement") {
            Do("clear player");
            Do("click ButtonNextWave");
        }
        Do("wait 0.7");
    }

    using Meddling = std::function<void(const Json& tutorial)>;

    // Plays all six tutorials, calling `meanwhile` with the open one before each move. The league runs that would
    // lead to the last two are skipped.
    void PlayAll(const Meddling& meanwhile) {
        PlayThrough("Tutorial2_1", meanwhile);
        EXPECT_EQ(StoredPlayer()["Crystal"], 20) << "the box is granted once";

        Do(R"(patch {"ReceivedDailyReward": true, "TutorialData": {"Tutorial3_1": "Progress"}})");
        Restart();
        PlayThrough("Tutorial3_1", meanwhile);
        EXPECT_NE(StoredPlayer()["Region"], "None");
        EXPECT_EQ(StoredPlayer()["Crystal"], 20) << "the region is free";

        Do(R"(patch {"HasBossTicket": true, "TutorialData": {"Tutorial4_1": "Progress"}})");
        Restart();
        PlayThrough("Tutorial4_1", meanwhile);
        Do("until scene BossGame");
        // The guided entry spends the ticket, but is no try of the boss league.
        EXPECT_EQ(Do("record")["record"]["HasBossTicket"], false);
        EXPECT_EQ(Stored("common-dynamic", "1/BossData/0")["TryCount"], 0);
    }

    void PlayThrough(const std::string& name, const Meddling& meanwhile) {
        for (int moves = 0; Do("record")["record"]["TutorialData"][name] != "Complete"; ++moves) {
            ASSERT_LT(moves, 3000) << Do("screen")["tutorial"];
            if (const Json tutorial = Do("screen")["tutorial"]; !tutorial.is_null()) meanwhile(tutorial);
            Move();
        }
        Settle();
        EXPECT_EQ(StoredPlayer()["TutorialData"][name], "Complete");
    }

    void Restart() {
        Do("restart");
        Do("until scene Main");
    }
};

TEST_F(TutorialTest, QuittingAtAnyStepLeadsOnToTheEnd) {
    std::set<std::pair<std::string, int>> quitAt;
    PlayAll([&](const Json& tutorial) {
        if (quitAt.emplace(tutorial["name"], tutorial["step"]).second) Restart();
    });
    EXPECT_TRUE(quitAt.contains({"Tutorial2_1", 9})) << "a start with the class-up spent";
    EXPECT_TRUE(quitAt.contains({"Tutorial3_1", 7})) << "a start with the region chosen";
    EXPECT_TRUE(quitAt.contains({"Tutorial4_1", 3}));
}

TEST_F(TutorialTest, StrayTapsDragsAndKeysBlockNothing) {
    std::mt19937 random(5);
    const auto anywhere = [&] { return fmt::format("{} {}", random() % 1560, random() % 720); };
    PlayAll([&](const Json&) {
        for (int i = 0; i < 5 && !Do("screen")["tutorial"].is_null(); ++i) {
            Do(i == 0 ? "key Escape" : i == 1 ? "drag " + anywhere() + " " + anywhere() : "tap " + anywhere());
        }
    });
}

TEST_F(TutorialTest, TheLessonsAreWonWhereverTheLeaderStands) {
    for (int cell = 0; cell < 16; ++cell) {
        const Json place = {cell / 4 + 1, cell % 4 + 1};
        if (place[0] == 1 || place == Json{2, 4}) continue;
        SCOPED_TRACE(place.dump());
        Do("follow 11");
        const Json battle = Do("screen")["battle"];
        const Json from = (*std::ranges::find_if(
            battle["units"], [](const Json& unit) { return unit["super"] == true && unit["enemy"] == false; }))["at"];
        const Json to =
            (*std::ranges::find_if(battle["cells"], [&](const Json& each) { return each["cell"] == place; }))["at"];
        Do(fmt::format("drag {} {} {} {}", int(from[0]), int(from[1]), int(to[0]), int(to[1])));
        Do("expect screen /tutorial/step 10");
        Do("follow 11");
        Do("until screen /battle/round 4");
        Restart();
    }
}

}  // namespace
