// What the monkey counts as owed across the end of a run: the saves that the store took or the device's file kept, and
// not those that memory alone held.
#include <filesystem>
#include <iterator>
#include <sstream>

#include "TempFolder.h"
#include "backend/Backend.h"
#include "engine/content/Content.h"
#include "game/GameTest.h"
#include "launch/GameInstance.h"

namespace {

using launch::MonkeyLedger;

// A player's record holds Coin 100 in the store; the saves replace it whole, or its coins alone.
struct Ledger {
    Ledger() {
        for (const char* uid : {"u1", "u2"})
            store.Put("unique-static-a", fmt::format("UserData/{}", uid), R"({"Coin":100})");
    }

    static cloud::KeptWrite Whole(int coins, const char* uid = "u1", cloud::WriteStamp stamp = {}) {
        return {fmt::format("/db/unique-static-a/UserData/{}", uid), fmt::format(R"({{"Coin":{}}})", coins), uid,
                stamp};
    }
    static cloud::KeptWrite Coins(int coins, cloud::WriteStamp stamp = {}) {
        return {"/db/unique-static-a/UserData/u1/Coin", std::to_string(coins), "u1", stamp};
    }

    void Answer(const cloud::KeptWrite& save, int status) {
        if (status == 200)
            store.Put("unique-static-a", save.target.substr(std::strlen("/db/unique-static-a/")), save.body);
        cloud::Request request{"PUT", save.target, {}, save.body};
        if (save.stamp.IsSet())
            request.headers.emplace_back("Stamp", fmt::format("{}.{}", save.stamp.signIn, save.stamp.write));
        ledger.Answered(request, {status});
    }

    // "400", or "400@2.1" for a save of 400 coins that the second sign-in wrote first.
    static std::pair<int, cloud::WriteStamp> CoinsAndStamp(const std::string& word) {
        cloud::WriteStamp stamp;
        const size_t at = word.find('@');
        if (at != word.npos) {
            const size_t dot = word.find('.', at);
            stamp = {std::stoll(word.substr(at + 1, dot - at - 1)), std::stoll(word.substr(dot + 1))};
        }
        return {std::stoi(word.substr(0, at)), stamp};
    }

    void Play(const std::string& step) {
        std::istringstream text(step);
        std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
        if (words[0] == "keep") {
            if (words.size() == 1) return ledger.Kept({});
            const auto [coins, stamp] = CoinsAndStamp(words[1]);
            return ledger.Kept({Whole(coins, "u1", stamp)});
        }
        const bool part = words[1] == "part";
        const auto [coins, stamp] = CoinsAndStamp(words[part ? 2 : 1]);
        Answer(part ? Coins(coins, stamp) : Whole(coins, "u1", stamp), std::stoi(words.back()));
    }

    // Empty when nothing was lost.
    std::string ReadAfterKill(int coins) {
        ledger.RunEnded(store, "kill");
        try {
            ledger.CheckRead("u1", {{"Coin", coins}});
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    const TempFolder folder;
    backend::Backend store{{.content = engine::Content::Root(), .data = folder.path}};
    MonkeyLedger ledger;
};

TEST(MonkeyLedger, OwesWhatTheFileKeptUntilTheStoreTakesItOrSomethingStoredTakesItsPlace) {
    // "keep 400": the file holds a save of the whole record with 400 coins, and nothing else ("keep": nothing at all);
    // "answer 400 200": the store answered that save so; "answer part 350 200" one of the coins alone. "400@2.1" is
    // stamped as the first save of the second sign-in.
    const struct {
        const char* name;
        std::vector<std::string> steps;
        int read;
        bool lost;
    } cases[] = {
        {"kept, then gone from the file unstored", {"keep 400", "keep"}, 100, true},
        {"kept, then held for its account's next sign-in", {"keep 400", "answer 400 401"}, 100, true},
        {"kept, then refused for good", {"keep 400", "answer 400 403"}, 100, false},
        {"kept, stored, and followed by a stored save that a full device could not keep",
         {"keep 400", "answer 400 200", "answer 300 200", "keep 400"},
         300,
         false},
        {"kept, and replaced by a later save of the record that memory alone held until it was stored",
         {"keep 400", "keep", "answer 350 200"},
         350,
         false},
        {"kept, and followed by a stored save of a part only", {"keep 400", "answer part 350 200", "keep"}, 350, true},
        {"stored, and then gone from the store", {"answer part 400 200"}, 100, true},
        {"kept, stored, passed by a later stored save, and seen again in a file that a full device could not rewrite",
         {"keep 400@1.1", "answer 400@1.1 200", "answer 300@2.1 200", "keep", "keep 400@1.1"},
         300,
         false},
        {"stored though its answer was lost, kept, and passed by a later stored save of a part",
         {"answer 400@1.1 200", "keep 400@1.1", "answer part 350@2.1 200"},
         350,
         false},
        {"kept with a later stamp than any stored save, then gone from the file",
         {"answer 300@1.1 200", "keep 400@1.2", "keep"},
         300,
         true},
        {"held in memory alone", {}, 100, false},
    };
    for (const auto& each : cases) {
        Ledger test;
        for (const std::string& step : each.steps) test.Play(step);
        const std::string lost = test.ReadAfterKill(each.read);
        EXPECT_EQ(!lost.empty(), each.lost) << each.name << ": " << lost;
        if (each.lost) {
            EXPECT_NE(lost.find(fmt::format("Coin {} of", each.read)), std::string::npos) << lost;
        }
    }
}

TEST(MonkeyLedger, AnotherAccountsSaveMustStayInTheFileUntilItSignsIn) {
    Ledger test;
    test.ledger.Kept({Ledger::Whole(400, "u2"), Ledger::Whole(120)});
    test.Answer(Ledger::Whole(120), 200);
    EXPECT_EQ(test.ReadAfterKill(120), "");
    EXPECT_NO_THROW(test.ledger.CheckWaiting(test.store, {Ledger::Whole(400, "u2")}, "u1"));
    EXPECT_THROW(test.ledger.CheckWaiting(test.store, {}, "u1"), std::exception);
}

// The monkey judges the next start of a real game by the same ledger. The device is full at the kill each time.
using MonkeyAcrossKillsTest = SignedInTest;

TEST_F(MonkeyAcrossKillsTest, FailsWhenTheNextStartHasLostWhatTheStoreOrTheFileHeld) {
    const struct {
        const char* name;
        bool fullBeforeTheSave;
        bool stored;
        // The loss, as the game might cause it.
        const char* lose;
        bool lost;
    } cases[] = {
        {"memory alone held it", true, false, "", false},
        {"the file kept it", false, false, "", false},
        {"the store took it", false, true, "", false},
        {"the store took it and then lost it", false, true, "store", true},
        // Last, as what the file lost stays owed.
        {"the file kept it and then lost it", false, false, "file", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const int coins = game::Player().Coin;
        const std::string uid = Do("record")["uid"];
        if (!each.stored) Do("net fail PUT /db/unique-static-a/UserData 500");
        if (each.fullBeforeTheSave) Do("disk full");
        game::Player().Coin = coins + 1000;
        game::Player().UploadData();
        if (each.stored) Settle();
        driver.Wait(0.5);
        Do("disk full");
        if (each.lose == std::string("file")) std::filesystem::remove(launch::GameInstance::KeptFile());
        Do("kill");
        if (each.lose == std::string("store"))
            Do(fmt::format("db put unique-static-a UserData/{}/Coin {}", uid, coins));
        Do("disk free");
        Do("until scene Main");
        const std::string error = driver.Run("monkey 0 1").value("error", "");
        if (each.lost) {
            EXPECT_NE(error.find(fmt::format("Coin {} of {}", coins, coins + 1000)), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "");
        }
        Do(fmt::format(R"(patch {{"Coin": {}}})", coins));
    }
}

TEST_F(MonkeyAcrossKillsTest, OwesWhatTheQuitKeptInTheFile) {
    const int coins = game::Player().Coin;
    const std::string uid = Do("record")["uid"];
    Do("net down");
    Do("disk full");
    game::Player().Coin = coins + 1000;
    game::Player().UploadData();
    driver.Wait(0.5);
    // Room comes back, and the quit keeps the save before the game has tried again.
    Do("disk free");
    Do("restart");
    // The boot then takes the stored record for another device's, and drops what the file kept.
    Do(fmt::format(R"(db put unique-static-a UserData/{}/LastLoginTimeStamp "elsewhere")", uid));
    Do(fmt::format(R"(db put unique-static-a UserData/{}/DeviceID "another device")", uid));
    Do("net up");
    Do("until scene Main");
    const std::string error = driver.Run("monkey 0 1").value("error", "");
    EXPECT_NE(error.find(fmt::format("Coin {} of {}", coins, coins + 1000)), std::string::npos) << error;
}

}  // namespace
