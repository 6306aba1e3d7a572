/*
 * Drives a signed-in game against a scripted store and checks that what the player holds in memory
 * and what the store holds agree after reads, saves, faults and restarts. Text commands through Do
 * put values straight into the store, break the network or restart the game, and Settle lets
 * outstanding requests finish before anything is compared. Most tests look at both sides, the live
 * objects through Player() or the database instances and the stored values through Stored or
 * StoredPlayer. A restart makes the game load its data anew, so references to records are fetched
 * again after it.
 */
#include "game/GameTest.h"
#include "game/app/network/NetworkManager.h"
#include "game/data/UserDataManager.h"
#include "game/data/databases/DBCommonDynamic.h"
#include "game/data/databases/DBRank.h"
#include "game/data/databases/DBUniqueStatic.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/purchase/IAPManager.h"

namespace {

using namespace game;
using DatabaseTest = SignedInTest;

TEST_F(DatabaseTest, AReadEndsInExactlyOneOutcomeAndOnlySuccessChangesTheRecord) {
    BossData boss;
    boss.TryCount = 7;
    // Runs one read and folds its outcome into a text: the callbacks that ran, the task's result
    // and the count afterwards. Two callbacks for one read would show as two words run together.
    // TryCount starts at 7, a value no stored record here has, so a 7 shows that the record was
    // left alone.
    const auto read = [&](const char* database, const char* path) {
        std::string outcome;
        boss.SetPlace(database, path);
        const Task task =
            boss.DownloadData([&] { outcome += "found"; }, [&] { outcome += "failed"; }, [&] { outcome += "missing"; });
        Settle();
        return fmt::format("{} {} {}", outcome, task.Result(), boss.TryCount);
    };
    Do(R"(db put common-dynamic 1/BossData/1 {"BossIndex": 1, "TryCount": 3})");
    // There is a value at this place, but with just these two fields it counts as failed, and its
    // 3 does not reach the record. An empty place in an open database is missing instead, while a
    // database that was never opened fails.
    EXPECT_EQ(read("common-dynamic", "1/BossData/1"), "failed false 7");
    EXPECT_EQ(read("common-dynamic", "1/BossData/50"), "missing false 7");
    EXPECT_EQ(read("never-opened", "1/BossData/0"), "failed false 7");
    Do("net fail /db/");
    EXPECT_EQ(read("common-dynamic", "1/BossData/0"), "failed false 7");
    // The fault was used up by the read before, so the same place now answers. Doubled, leading
    // and trailing slashes make no difference to the path.
    EXPECT_EQ(read("common-dynamic", "/1//BossData/0/"), "found true 0");

    // The temporary record is gone at the end of this statement, before the answer comes. The task
    // must still complete, without calling back for a record that no longer exists.
    const Task abandoned = BossData(boss).DownloadData([] { FAIL(); });
    Settle();
    EXPECT_TRUE(abandoned.IsCompleted());
}

TEST_F(DatabaseTest, PartsSavedAloneLandInsideThePlayersRecordBeforeAndAfterARestart) {
    for (const int run : {1, 2}) {
        // Changed in memory and not saved. If saving a part sent the whole record along, 999 would
        // come back after the restart in place of 100.
        Player().Coin = 999;
        Player().ArenaData.ArenaEnterCount = run;
        Player().ArenaData.UploadData();
        // The tutorial is left unfinished in the first run and finished in the second, so the
        // check below sees both answers survive a restart.
        Player().TutorialData.Tutorial3_1 = run == 1 ? TutorialStatus::Wait : TutorialStatus::Complete;
        Player().TutorialData.UploadData();
        Player().QuestList[run]->QuestStatus = QuestStatus::Done;
        Player().QuestList[run]->UploadData();
        Do("restart");
        Do("until scene Main");

        EXPECT_EQ(Player().Coin, 100);
        EXPECT_EQ(Player().ArenaData.ArenaEnterCount, run);
        EXPECT_EQ(Player().TutorialData.CheckTutorialComplete(), run == 2);
        EXPECT_EQ(Player().QuestList[run]->QuestStatus, QuestStatus::Done);
    }
}

TEST_F(DatabaseTest, ABossCountIsNotLostWhenAnotherPlayerGetsInBetween) {
    BossData& boss = *DBCommonDynamic::instance->BossData.at(2);
    int attempts = 0;
    const Task task = boss.DownloadAndUploadData([&](BossData& stored) {
        // Another player's write lands between the read and the write of the first attempt. That
        // attempt has to be dropped and the change applied anew to the stored 10, giving 11. The
        // change may therefore run more than once and must work from the record it is handed.
        if (++attempts == 1) Do("db put common-dynamic 1/BossData/2/TryCount 10");
        ++stored.TryCount;
    });
    Settle();
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(Stored("common-dynamic", "1/BossData/2/TryCount"), 11);
    EXPECT_EQ(boss.TryCount, 11);
}

TEST_F(DatabaseTest, AChangeThatTheStoreRefusesLeavesTheRecordAsItWas) {
    BossData& boss = *DBCommonDynamic::instance->BossData.at(2);
    const int before = boss.TryCount;
    int othersWrites = 0;
    const std::pair<const char*, std::function<void(BossData&)>> changes[] = {
        {"counts two tries at once", [](BossData& stored) { stored.TryCount += 2; }},
        {"always loses the race", [&](BossData& stored) {
             // Each attempt is met by a new value, 101, then 102 and so on, so none can succeed.
             // The update has to give up and report failure instead of trying for ever, and the
             // count in memory stays as before.
             Do(fmt::format("db put common-dynamic 1/BossData/2/TryCount {}", 100 + ++othersWrites));
             ++stored.TryCount;
         }}};
    for (const auto& [name, change] : changes) {
        bool failed = false;
        const Task task = boss.DownloadAndUploadData(change, [&] { failed = true; });
        Settle();
        EXPECT_TRUE(failed && !task.Result()) << name;
        EXPECT_EQ(boss.TryCount, before) << name;
    }
}

TEST_F(DatabaseTest, ASaveThatFailsIsKeptUntilItIsStoredUnlessAnotherDeviceHasSignedInSince) {
    // Only a save that is stored before the game quits is answered.
    const struct {
        const char* fault;
        bool anotherDevice;
        int coins;
        const char* heard;
    } cases[] = {{"net fail /db/", false, 1234, "stored"}, {"net down", false, 1234, ""}, {"net down", true, 77, ""}};
    // In the first case one request fails and the save gets through within the 2 seconds, so its
    // callback is heard. In the second it goes out after the restart, with nobody left to answer.
    // In the third another device's login is in the store by then, so the waiting save is dropped
    // and that device's 77 stands.
    for (const auto& [fault, anotherDevice, coins, answer] : cases) {
        std::string heard;
        Do(fault);
        Player().Coin = 1234;
        Player().UploadData([&] { heard += "stored"; }, [&] { heard += "refused"; });
        driver.Wait(2);
        if (anotherDevice) {
            Do(R"(db put unique-static-a UserData/$uid/LastLoginTimeStamp "1798804900000")");
            Do(R"(db put unique-static-a UserData/$uid/DeviceID "another device")");
            Do("db put unique-static-a UserData/$uid/Coin 77");
        }
        // Without a network the game waits at the sign-in, and signs in by itself once it is back.
        Do("restart");
        if (!driver.network.up) {
            Do("wait 5");
            Do("expect not button SignInAnonymous");
            Do("net up");
        }
        Do("until scene Main");
        Settle();

        EXPECT_EQ(StoredPlayer()["Coin"], coins) << fault << anotherDevice;
        EXPECT_EQ(Player().Coin, coins) << fault << anotherDevice;
        EXPECT_EQ(heard, answer) << fault << anotherDevice;
        // Puts the stored coins back so that the next case does not start from this one's result.
        Do("patch {\"Coin\": 100}");
    }
}

TEST_F(DatabaseTest, RankingsComeLowestFirstAndABossShowsOnlyItsOwnWinners) {
    RankData rival;
    // Twelve rivals with 10 to 120 medals and the player with 115 make thirteen entries. The list
    // holds the ten highest in rising order, so 10, 20 and 30 fall out and 115 stands between 110
    // and 120.
    for (int medals = 1; medals <= 12; ++medals) {
        rival.UserDataMin.Medal = medals * 10;
        Do(fmt::format("db put rank ranklist/rival{} {}", medals, rival.ToJSON()));
    }
    Player().Medal = 115;
    int publicMedals = 0;
    // Nothing is awaited between the uploads and the downloads that follow, so each read has to
    // see the write that was issued before it.
    UserDataMin(Player()).UploadData();
    DBUniqueStatic::DownloadUserDataMin(UserDataManager::AuthUID, [&](const auto& own) { publicMedals = own.Medal; });
    DBRank::instance->UploadRankData();
    NetworkManager::instance->LoadRankDatas();
    DBCommonDynamic& bosses = *DBCommonDynamic::instance;
    bosses.UploadBossRankData(3);
    bosses.DownloadBossRankData(3, {});
    Settle();

    EXPECT_EQ(publicMedals, 115);
    std::vector<int> medals;
    for (const auto& [id, entry] : DBRank::instance->RankData) medals.push_back(entry->UserDataMin.Medal);
    EXPECT_EQ(medals, (std::vector{40, 50, 60, 70, 80, 90, 100, 110, 115, 120}));
    EXPECT_EQ(bosses.BossRankData.at(0).second->UserDataMin.NickName, "Commander");

    // Nobody has beaten boss 4, so the success callback must not run, and the winners shown for
    // boss 3 have to be cleared rather than left standing.
    bosses.DownloadBossRankData(4, [] { FAIL(); });
    Settle();
    EXPECT_TRUE(bosses.BossRankData.empty());
}

TEST_F(DatabaseTest, TheInboxShowsOnlyMailThatIsCurrentUnreadAndMeantForThisPlayer) {
    const auto send = [](const char* id, IconType type, const char* start = "2026-12-31",
                         const char* end = "2027-01-02") {
        const auto mail = Player().MessageData.Mail.AddItem({});
        std::tie(mail->Id, mail->IconType, mail->StartDate, mail->EndDate) = std::tuple(id, type, start, end);
    };
    // Builds the list anew and joins the ids of unread mail in order, so the expected texts check
    // the order as well.
    const auto inbox = [] {
        DBUniqueStatic::instance->CheckMessageData();
        std::string ids;
        for (const auto& mail : LocalDataBase::instance->MailList) ids += mail->Read ? "" : mail->Id + " ";
        return ids;
    };
    send("coins", IconType::Coin);
    send("read", IconType::Coin);
    // The test's present lies between 11:00 and 13:00 on 1 January 2027: this mail has not begun
    // and the next one is over. A start that cannot be read as a date hides the mail as well.
    send("early", IconType::Coin, "2027-01-01T13:00:00");
    send("late", IconType::Coin, "2026-12-31", "2027-01-01T11:00:00");
    send("undated", IconType::Coin, "some day");
    send("red", IconType::Donation1);
    send("blue", IconType::Donation2);
    // Of the two donation mails, the blue side is shown the one of type Donation2.
    Player().Region = Region::Blue;
    Player().ReadMessage.push_back("read");

    // The mail for finishing the tutorial is added by the game itself. It appears once every step
    // is complete and goes when its id is among the read ones.
    Player().TutorialData.Tutorial4_1 = TutorialStatus::Progress;
    EXPECT_EQ(inbox(), "coins blue ");
    Player().TutorialData.CompleteAll();
    EXPECT_EQ(inbox(), "common-static-mail-tutorialEnd coins blue ");
    Player().ReadMessage.push_back("common-static-mail-tutorialEnd");
    EXPECT_EQ(inbox(), "coins blue ");
}

TEST_F(DatabaseTest, ARecordFromTheOlderPlaceIsTakenOverWithoutAWriteAndThenSavedAtThePresentOne) {
    launch::Json older = StoredPlayer();
    older["Coin"] = 777;
    Do("db put unique-static-a User/$uid " + older.dump());
    std::string outcomes;
    const auto read = [&] {
        UserDataManager::instance->DownloadUserData([&] { outcomes += '+'; }, [&] { outcomes += '-'; });
        Settle();
    };

    // The fault hits the older place alone. The read must then fail as a whole and not fall back
    // on the present record, and the player's coins stay at 100.
    Do("net fail /db/unique-static-a/User/");
    read();
    EXPECT_EQ(Player().Coin, 100);
    read();
    EXPECT_EQ(outcomes, "-+");
    EXPECT_EQ(Player().Coin, 777);
    // The older record wins in memory with 777, but reading it writes nothing, so the present
    // place still holds 100. It takes the quest's save below to change that place.
    EXPECT_EQ(StoredPlayer()["Coin"], 100);

    Player().QuestList[1]->QuestRolled = true;
    Player().QuestList[1]->UploadData();
    Settle();
    EXPECT_EQ(StoredPlayer()["Quest"][1]["QuestRolled"], true);
}

TEST_F(DatabaseTest, TheBootCanBeTakenUpAgainFromTheLobby) {
    Do("db put unique-static-a UserData/$uid/Coin 555");
    // Called from the running lobby and not from a start. The coins put into the store just before
    // have to show on the screen once the lobby is back.
    DBUniqueStatic::DownloadUserDat2();
    Settle();
    Do("until scene Main");
    Do("expect text 555");
}

TEST_F(DatabaseTest, ALoginRepairsBalancesCardsAndRewardBoxes) {
    const size_t cards = Player().CardData.size();
    // A list with a single card is filled up to the full set. The card that was there keeps its
    // level 4, and an absent one such as 302 comes in unowned with its starting level.
    Do(R"(db put unique-static-a UserData/$uid/CardData [{"i": 100, "lv": 4, "mt": 2, "own": true}])");
    Do("db put unique-static-a UserData/$uid/Coin -5");
    // Boxes 5 and 6 are each listed twice. Of the two entries for 5 the opened one wins, so that a
    // reward cannot be taken again, and the absent boxes are added to make 59.
    Do(R"(db put unique-static-a NewReward/RewardData/$uid [{"Index": 5, "IsRewardBoxOpened": false},
          {"Index": 5, "IsRewardBoxOpened": true}, {"Index": 6, "IsRewardBoxOpened": false},
          {"Index": 6, "IsRewardBoxOpened": false}])");
    Do("restart");
    Do("until scene Main");

    EXPECT_EQ(Player().Coin, 0);
    EXPECT_EQ(Player().CardData.size(), cards);
    EXPECT_EQ(Player().FindCard(100)->lv, 4);
    EXPECT_EQ(Player().FindCard(302)->ToJSON(), R"({"i":302,"lv":5,"mt":0,"own":false})");
    EXPECT_EQ(Stored("unique-static-a", "NewReward/RewardData/$uid").size(), 59u);
    EXPECT_TRUE(DBUniqueStatic::instance->RewardDataList.Find(&RewardData::Index, 5)->IsRewardBoxOpened);
}

TEST_F(DatabaseTest, ARepairedBoxListIsSavedAndOneThatCannotBeReadIsLeftAlone) {
    const auto restart = [this] {
        Do("restart");
        Do("until scene Main");
        Settle();
    };
    const auto stored = [this] { return Stored("unique-static-a", "NewReward/RewardData/$uid"); };
    launch::Json boxes = stored();
    ASSERT_EQ(boxes.size(), 59u);
    // Box 5 sits at position 4, as positions run one below the Index. With the duplicate pushed
    // next the list has 60 entries, and the restart must store it again with 59.
    boxes[4]["IsRewardBoxOpened"] = true;
    boxes.push_back({{"Index", 5}, {"IsRewardBoxOpened", false}});
    const std::string putBoxes = "db put unique-static-a NewReward/RewardData/$uid " + boxes.dump();
    Do(putBoxes);
    restart();
    EXPECT_EQ(stored().size(), 59u);

    // Opened, as the record says, before the list could follow.
    Do(R"(patch {"OpenedRankBoxes": [7]})");
    restart();
    EXPECT_EQ(stored()[6], launch::Json({{"Index", 7}, {"IsRewardBoxOpened", true}}));

    // Puts back the list with its duplicate, then lets the read of it fail. The 60 entries must
    // remain exactly as they are: a game that took the failure for an empty list would write a
    // fresh one over the opened boxes.
    Do(putBoxes);
    Do("net fail /db/unique-static-a/NewReward/RewardData");
    restart();
    EXPECT_EQ(stored(), boxes);
}

TEST_F(DatabaseTest, TheShopCountsOfGrantedCardsLastAcrossStarts) {
    const auto grant = [this](int head, int count) {
        IAPManager::instance->GetCardReward(head, count, 0);
        Do("collect");
        Settle();
    };
    grant(100, 5);
    Do("restart");
    Do("until scene Main");
    Settle();
    // The count goes on from the stored 5 to 8. Had it begun again at the restart, it would be 3.
    // The cards of head 500 go to a count of their own, or the first would be 10.
    grant(100, 3);
    grant(500, 2);
    const launch::Json stored = Stored("unique-static-a", "ShopData/$uid");
    EXPECT_EQ(stored["AccumHeadMatCount"], 8);
    EXPECT_EQ(stored["AccumSuperHeadMatCount"], 2);
    EXPECT_EQ(DBUniqueStatic::instance->UserShopData.AccumHeadMatCount, 8);
}

}  // namespace
