// Saves that wait on the device across restarts, days and sign-ins, and what the next boot makes of them.
#include "cloud/KeptWrites.h"
#include "engine/device/Application.h"
#include "game/GameTest.h"
#include "game/data/UserDataManager.h"
#include "game/data/Util.h"

namespace {

using namespace game;

// A minute to midnight of 1 January 2027.
constexpr double beforeMidnight = 1'798'847'940'000;

class KeptSavesTest : public GameTest {
protected:
    KeptSavesTest() : GameTest(true, beforeMidnight) {}

    // Saves of the player's record that the store refuses until the game has quit, and the next boot's first read
    // of it as often again.
    void KeepAndRestart(const std::function<void()>& save, int failedReads = 0) {
        for (int fails = 0; fails < 2 + failedReads; ++fails) Do("net fail /db/unique-static-a/UserData");
        save();
        driver.Wait(0.2);
        Do("restart");
    }

    // A part of the record, saved alone.
    void KeepArenaSaveAndRestart(int enterCount) {
        Player().ArenaData.ArenaEnterCount = enterCount;
        KeepAndRestart([] { Player().ArenaData.UploadData(); });
        Do("until scene Main");
        Settle();
    }

    void SignInByName(const char* name, const char* button) {
        Do("wait 0.5");
        Do(std::string("type ") + name);
        Do("key Return");
        Do("type hunter22");
        Do(std::string("click ") + button);
    }
};

TEST_F(KeptSavesTest, EverySaveThatStoresANewLoginCountsAsThisDevicesOwn) {
    SignIn();
    // The day turns while the game runs, and its reset stores a new login.
    driver.Wait(90);
    Settle();
    KeepArenaSaveAndRestart(3);
    EXPECT_EQ(Stored("unique-static-a", "UserData/$uid/ArenaData/ArenaEnterCount"), 3);

    // And at a boot on a later day, whose reset and own save each store one.
    Do("restart 86400");
    Do("until scene Main");
    Settle();
    KeepArenaSaveAndRestart(2);
    EXPECT_EQ(Stored("unique-static-a", "UserData/$uid/ArenaData/ArenaEnterCount"), 2);
    EXPECT_EQ(Player().ArenaData.ArenaEnterCount, 2);
}

TEST_F(KeptSavesTest, ASaveWaitsForItsOwnAccountWhileAGuestPlaysInBetween) {
    Do("click SignInSocial");
    SignInByName("ann", "CreateAccount");
    Do("until scene Main");
    Settle();
    Do("click buttonSetting");
    Do("click buttonSignOut");
    Do("net down");
    Player().Coin = 450;
    Player().Medal = 20;
    Player().UploadData();
    driver.Wait(2);

    Do("restart");
    Do("net up");
    Do("click SignInAnonymous");
    Do("until scene Main");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 100);

    // Signing in to the named account from Settings, with nothing of the guest's waiting.
    Do("click buttonSetting");
    Do("click buttonSignIn");
    SignInByName("ann", "buttonSubmit");
    Do("until scene Login");
    Do("until scene Main");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 450);
    EXPECT_EQ(StoredPlayer()["Medal"], 20);
    EXPECT_EQ(Player().Coin, 450);
}

TEST_F(KeptSavesTest, ADailyClaimWaitsForItsOwnAccountWhileAGuestPlaysInBetween) {
    Do("click SignInSocial");
    SignInByName("cid", "CreateAccount");
    Do("until scene Main");
    Settle();
    Do("click buttonSetting");
    Do("click buttonSignOut");
    Do("key Escape");
    // The claim reaches the server, and the game ends before its answer.
    Do("click buttonQuest");
    Do("click OpenCalendar");
    Do("click ShowRewardTodayPanel");
    Do("net delay 30");
    Do("click buttonSecondReward");
    driver.Wait(0.5);
    Do("restart");
    Do("net delay 0");

    Do("click SignInAnonymous");
    Do("until scene Main");
    Settle();
    Do("until popup DailyReward");
    Do("key Escape");
    Do("click buttonSetting");
    Do("click buttonSignIn");
    SignInByName("cid", "buttonSubmit");
    Do("until scene Login");
    Do("until scene Main");
    Do("collect any");
    Settle();
    EXPECT_EQ(StoredPlayer()["Crystal"], 10);
}

TEST_F(KeptSavesTest, SigningInToAnotherAccountFromSettingsGoesThroughWhileASaveWaits) {
    Do("click SignInSocial");
    SignInByName("bea", "CreateAccount");
    Do("until scene Main");
    Settle();
    const std::string bea = UserDataManager::AuthUID;
    Do("click buttonSetting");
    Do("click buttonSignOut");
    Do("restart");
    Do("click SignInAnonymous");
    Do("until scene Main");
    Settle();

    // The guest's save alone meets a server in trouble.
    for (int fails = 0; fails < 20; ++fails) Do("net fail /db/unique-static-a/UserData/" + UserDataManager::AuthUID);
    Player().Coin = 333;
    Player().UploadData();
    driver.Wait(2);
    Do("click buttonSetting");
    Do("click buttonSignIn");
    SignInByName("bea", "buttonSubmit");
    Do("until scene Login");
    Do("until scene Main 30");
    EXPECT_EQ(UserDataManager::AuthUID, bea);
}

TEST_F(KeptSavesTest, AKeptSaveThatIsNotAWholeRecordIsSetAsideAndTheBootGoesOn) {
    SignIn();
    Do(R"(patch {"Coin": 500})");
    // As a damaged device might have kept them: a record cut short, and a part that is what the game writes.
    const cloud::Node record{"unique-static-a", "UserData/" + UserDataManager::AuthUID};
    KeepAndRestart([&] {
        cloud::Client::Current().database.Put(record, R"({"Coin":400,"Crystal":10})", {});
        cloud::Client::Current().database.Put({record.instance, record.path + "/Crystal"}, "7", {});
    });
    Do("until scene Main");
    Settle();
    Do("restart");
    Do("until scene Main");
    EXPECT_EQ(StoredPlayer()["Coin"], 500);
    EXPECT_EQ(StoredPlayer()["Crystal"], 7);
}

TEST_F(KeptSavesTest, AServerErrorAtTheFirstReadIsNamedAsTheServersWhenSavesWait) {
    SignIn();
    Player().Coin = 4321;
    KeepAndRestart([] { Player().UploadData(); }, 1);
    Do("until text \"did not answer\"");
    Do("expect not text \"saved progress\"");
    Do("click Retry");
    Do("until scene Main");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 4321);
}

TEST_F(KeptSavesTest, DroppedSavesAreToldOnceAfterTheLobbyOpens) {
    SignIn();
    Player().Coin = 4321;
    KeepAndRestart([&] {
        Player().UploadData();
        Do(R"(db put unique-static-a UserData/$uid/LastLoginTimeStamp "1798804900000")");
        Do(R"(db put unique-static-a UserData/$uid/DeviceID "another device")");
    });
    Do("until scene Main");
    Do("until text \"another device\" 5");
    // Nothing covers the word while it shows; then the day's offers follow.
    Do("wait 1");
    Do("expect not popup DailyReward");
    Do("until popup DailyReward 5");
    EXPECT_EQ(StoredPlayer()["Coin"], 100);
    Do("restart");
    Do("until scene Main");
    Do("wait 5");
    Do("expect not text \"another device\"");
}

// An operator who puts another DeviceID into the record leaves its login as it was, and what waits is still this
// device's to send.
TEST_F(KeptSavesTest, SavesStillGoOutOverAnotherDeviceIdUnderThisDevicesLogin) {
    SignIn();
    Player().Coin = 4321;
    KeepAndRestart([&] {
        Player().UploadData();
        Do(R"(db put unique-static-a UserData/$uid/DeviceID "another device")");
    });
    Do("until scene Main");
    Do("wait 1");
    Do("expect not text \"another device\"");
    Settle();
    EXPECT_EQ(StoredPlayer()["Coin"], 4321);
}

// An older game kept its saves without a mark of their place among the account's writes, and on a full device could
// leave one in the file after a later save was stored. At the update, what the stored record has moved on from since is
// set aside, and not sent over it: a won final, a day's claim, or wings paid when they came due.
using OlderKeptSaveTest = SignedInTest;

TEST_F(OlderKeptSaveTest, ThatTheStoredRecordHasMovedOnFromIsNotSent) {
    constexpr double hour = 3'600'000;
    const double now = Util::GetCurrentTimeStamp();
    // What the record held when the save was kept, and what was stored after it.
    const std::pair<launch::Json, launch::Json> saves[] = {
        {{}, {{"Coin", 1320}, {"Medal", 20}, {"WinCount", 4}, {"FinalWinCount", 1}}},
        {{}, {{"Crystal", 20}, {"DailyRewardClaim", "elsewhere-1798800000000"}}},
        {{{"Wing", 1}, {"WingPayTimeStamp", Util::TimeStampText(now - 2 * hour)}},
         {{"Wing", 4}, {"WingPayTimeStamp", Util::TimeStampText(now + hour)}}},
    };
    for (const auto& [kept, change] : saves) {
        SCOPED_TRACE(change.dump());
        if (!kept.empty()) Do("patch " + kept.dump());
        Settle();
        const cloud::KeptWrite older{
            cloud::Database::TargetOf({"unique-static-a", "UserData/" + UserDataManager::AuthUID}), Player().ToJSON(),
            UserDataManager::AuthUID};
        Do("patch " + change.dump());
        Settle();
        ASSERT_TRUE(cloud::WriteKeptWrites(engine::Application::DataFolder() / "unsent.json", {older}));
        Do("disk full");
        Do("kill");
        Do("until scene Main");
        Settle();
        Do("disk free");
        const launch::Json stored = StoredPlayer();
        for (const auto& [key, value] : change.items()) EXPECT_EQ(stored.value(key, launch::Json()), value) << key;
    }
}

}  // namespace
