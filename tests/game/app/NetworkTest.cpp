/*
 * Plays a signed-in player against the embedded backend and checks what the network code leaves
 * behind, on the device and in the stored record. Driver commands make calls fail or come late,
 * move the clock and change records from outside. Answers arrive only while the driver steps, so
 * each test settles or waits before it compares. Player() shows what the game holds and
 * StoredPlayer() what was saved, and several tests turn on the difference.
 */
#include "engine/content/Scenes.h"
#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/network/BattleRequests.h"
#include "game/app/network/DailyRewardRequests.h"
#include "game/app/network/NetworkManager.h"
#include "game/data/UserDataManager.h"
#include "game/economy/time/TimeManager.h"

namespace {

using namespace game;
using NetworkTest = SignedInTest;

// Makes an account of that name, signs in to it and boots again.
void SwitchAccount(const std::string& name) {
    // Returns before anything has happened: the sign-in needs the code from the first answer, and
    // the scene loads only after the second. Callers must wait for AppInit.
    cloud::Accounts& accounts = cloud::Client::Current().accounts;
    accounts.Authenticate(name, "a long password", true, [&accounts](const cloud::Response&, const std::string& code) {
        accounts.SignInWithCode(code, [](const cloud::Response&, const std::string& uid) {
            UserDataManager::SetAuthUid(uid);
            Scenes::Load("AppInit");
        });
    });
}

TEST_F(NetworkTest, TheTrackerBlocksAtOnceAndReportsOnlyWhenTasksAndTheirFollowersAreDone) {
    NetworkManager& network = *NetworkManager::instance;
    const Ref<Object> blocker = network.object->Find("clickBump");
    std::string heard;
    network.EventOnTaskDone.Subscribe(&network, [&] { heard += "done"; });
    const Task first, follower;
    // The follower is added from within the first task's action, so the tracker must not report
    // done between the two.
    network.AddTask(first, true, [&] { network.AddTask(follower, false, {}, [&] { heard += "failed "; }); });
    network.AddTask(Task::Completed(true), false, [] { throw std::runtime_error("a broken action"); });
    EXPECT_TRUE(blocker->IsShown());

    driver.Wait(1);
    first.Complete(true);
    driver.Wait(1);
    // The follower was added without blocking, so the blocker goes although a task is still open.
    EXPECT_FALSE(blocker->IsShown());
    EXPECT_EQ(heard, "");
    follower.Complete(false);
    driver.Wait(1);
    EXPECT_EQ(heard, "failed done");
    EXPECT_EQ(Log::Faults(), std::vector<std::string>{"a broken action"});
    // The fault was provoked, and the fixture's TearDown fails on any that is left.
    Log::ClearFaults();
}

TEST_F(NetworkTest, OpponentsComeForEveryRoundAndOnlyAFailedResultIsShown) {
    NetworkDataList<BattleData> opponents;
    std::string error;
    const auto fetch = [&] {
        BattleDataRequest(GameMode::Buff)
            .SendRequest([&](const auto& list) { opponents = list; }, [&](const auto& text) { error = text; });
        Settle();
    };
    // The failure is spent on one call, so the second fetch succeeds without a reset.
    Do("net fail /api/v1/battle/load");
    fetch();
    EXPECT_NE(error.find("500"), std::string::npos);
    Do("expect not popup IAPRequestFail");
    fetch();
    ASSERT_EQ(opponents.size(), 11u);

    const BattleResultRequest result(GameMode::Buff, true, *opponents[3], *opponents[4]);
    const Task accepted = result.SendRequest();
    Settle();
    EXPECT_TRUE(accepted.Result());
    Do("net fail /api/v1/battle/result");
    result.SendRequest();
    Do("until popup IAPRequestFail 1");
}

TEST_F(NetworkTest, TheCalendarIsAskedForWithTheProtocolsGameNumber) {
    EXPECT_EQ(
        DailyRewardListRequest().ToJSON(),
        R"({"gameId":32170964,"database":"/db/unique-static-a/","playerId":")" + UserDataManager::AuthUID + "\"}");
}

// The delay outlasts the client's patience, so the first claim fails and the player is not marked.
// The second, with quick answers, succeeds, and the third is refused because the reward is now
// taken.
TEST_F(NetworkTest, ADailyRewardWhoseAnswerWasLostCanBeClaimedAgainAndShowsInTomorrowsCalendar) {
    const auto& days = NetworkManager::instance->DailyRewardDataList;
    const auto claim = [&] {
        const Task task = DailyRewardReceiveRequest(*days.at(0), 1).SendRequest();
        Settle();
        return task.Result();
    };
    Do("net delay 20");
    EXPECT_FALSE(claim());
    EXPECT_FALSE(Player().ReceivedDailyReward);
    Do("net delay 0.05");
    EXPECT_TRUE(claim());
    EXPECT_EQ(StoredPlayer()["ReceivedDailyReward"], true);
    EXPECT_FALSE(claim());

    Do("away 86400");
    driver.Wait(1.5);
    Settle();
    using enum DailyRewardData::Status;
    EXPECT_EQ(std::tuple(days[0]->DisplayStatus, days[1]->DisplayStatus, days[2]->DisplayStatus),
              std::tuple(Prev, Current, Next));
    // The claim was made with 1, so the second of the day's entries is the one marked.
    EXPECT_EQ(std::pair(days[0]->Datas[0]->Recieved, days[0]->Datas[1]->Recieved), std::pair(false, true));
}

TEST_F(NetworkTest, ABootUnderAnotherAccountTakesNothingAlongAndRunsEachClockOnce) {
    Do(R"(patch {"Coin": 4321})");
    const std::string firstPath = "UserData/" + UserDataManager::AuthUID;
    SwitchAccount("second");
    Do("until scene AppInit");
    Do("until scene Main");
    Settle();

    EXPECT_EQ(StoredPlayer()["Coin"], 100);
    EXPECT_EQ(Stored("unique-static-a", firstPath)["Coin"], 4321);
    Do("expect not popup Logout");
    // A wing takes 30 minutes, so after 10.5 seconds the timer reads 29:49. A clock left over from
    // the first boot would count the time twice and show about 29:39.
    UserDataManager::instance->DecreaseWing(1);
    driver.Wait(10.5);
    EXPECT_EQ(TimeManager::instance->GetWingTimer(), "29:49");
}

TEST_F(NetworkTest, AfterASignInElsewhereThisDeviceSavesNothingMoreInAnyScene) {
    Do(R"(db put unique-static-a UserData/$uid/DeviceID "another")");
    Do("until popup Logout 2");
    // Changes the coins only on this device; the stored 100 below proves that the upload was held
    // back.
    Player().Coin = 1;
    Player().UploadData();
    LoadingManager::instance->MoveSceneMain();
    Do("until scene Main");
    Do("expect popup Logout");
    EXPECT_EQ(StoredPlayer()["Coin"], 100);
}

TEST_F(NetworkTest, OnlyTimeThatWasReallySpentAwayRefillsWings) {
    for (int wing = 0; wing < 4; ++wing) UserDataManager::instance->DecreaseWing(1);
    Application::resumed.Raise();
    driver.Wait(1);
    EXPECT_EQ(Player().Wing, 1);

    // 3700 seconds hold two whole spans of 1800, which takes the wings from 1 to 3.
    Do("away 3700");
    Application::resumed.Raise();
    Settle();
    EXPECT_EQ(StoredPlayer()["Wing"], 3);

    // The next is due in 30 minutes, and the one after it in 60.
    Do("restart 2400");
    Do("until scene Main");
    EXPECT_EQ(Player().Wing, 4);
    // Of the 2400 seconds, 1800 gave the fourth wing and 600 went towards the fifth. That leaves
    // 20 minutes, less the moments since the boot.
    EXPECT_EQ(TimeManager::instance->GetWingTimer().substr(0, 2), "19");

    // With game time stopped, the last minute must still run out, so the wing clock cannot depend
    // on the scale.
    Time::SetScale(0);
    TimeManager::instance->DecreaseTime(19 * 60);
    driver.Wait(60);
    EXPECT_EQ(Player().Wing, 5);
}

TEST_F(NetworkTest, ASceneChangeWaitsForTheOneBeforeItAndEndsDoubleSpeedAtAFullBar) {
    LoadingManager& loading = *LoadingManager::instance;
    int scenes = 0, completions = 0;
    std::string shownAtTheEnd;
    Scenes::changed.Subscribe(&loading, [&] { ++scenes; });
    loading.ActionOnCompleteLoading.Subscribe(&loading, [&] {
        ++completions;
        // Read at the moment of completion, because the second move is already under way when the
        // test looks again.
        shownAtTheEnd = loading.object->Find("textPCurrentLoadingPercent")->Get<Text>()->text;
    });
    const Task slow;
    Time::SetScale(2);
    loading.MoveSceneMain();
    loading.AddLoadingTask(slow);
    loading.MoveSceneMain();

    driver.Wait(10);
    // The first move has changed the scene but cannot complete while the slow task is open, and
    // the second has not begun.
    EXPECT_EQ(std::pair(scenes, completions), std::pair(1, 0));
    // A task that fails also counts as finished, so it does not hold the loading up for good.
    slow.Complete(false);
    Do("until scene Main");
    EXPECT_EQ(std::pair(scenes, completions), std::pair(2, 1));
    EXPECT_EQ(shownAtTheEnd, "100%");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
