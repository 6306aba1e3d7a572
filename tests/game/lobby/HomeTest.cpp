/*
 * Checks the home screen and what is reached from it: the deck's models, the coin counter, the
 * kinds of league run, the teaser's payment, popups and the emblem catalogue. The fixture signs in
 * by itself and marks the daily reward as received before the main scene is there. Some tests then
 * call the game's managers directly, others send commands as a player would act, and time passes
 * only as far as a test waits for it.
 */
#include "engine/animation/Animator.h"
#include "engine/device/Settings.h"
#include "game/GameTest.h"
#include "game/app/loading/LoadingManager.h"
#include "game/app/services/SupportManager.h"
#include "game/app/ui/UIPopup.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/data/UserDataManager.h"
#include "game/lobby/emblem/DecorationDataManager.h"
#include "game/lobby/home/UiViewMain.h"
#include "game/lobby/league/UiViewEnterLeague.h"

namespace game {
namespace {

class HomeTest : public GameTest {
protected:
    void SetUp() override {
        Do("click SignInAnonymous");
        Do("until music BGM_Lobby_Seek&Destroy");
        Player().ReceivedDailyReward = true;
        Do("until scene Main");
    }

    // Collected anew at each call, so the result follows a rebuild of the stage.
    static std::vector<Ref<LifeObjectModel>> Models() {
        return UiViewMain::instance->object->GetAllInChildren<LifeObjectModel>();
    }
};

TEST_F(HomeTest, TheDeckStandsOnTheStageAndADraggedHeadTurnsBack) {
    ASSERT_EQ(Models().size(), 5);
    for (const auto& model : Models()) EXPECT_EQ(model->animator->State(), "Armature|Player_Idle");

    const Ref<Object> leader = Models()[0]->object;
    const Vec3 rest = leader->Forward();
    Do("press presetModelButton");
    Do("move 1500 300");
    driver.Wait(0.1);
    // Between unit vectors, a distance of 0.5 is a turn of about 29 degrees, and the 0.01 allowed
    // after the release is less than one degree.
    EXPECT_GT(glm::distance(leader->Forward(), rest), 0.5f);
    Do("release");
    driver.Wait(1.2);
    EXPECT_LT(glm::distance(leader->Forward(), rest), 0.01f);

    // An index that gets no model: the rebuilt stage holds four instead of five, and the attack
    // asked of position 4 must cope with that.
    Player().GetCurrentDeckData()._2 = 9999;
    UiViewMain::instance->RefreshPresetModel();
    UiViewMain::instance->PlayAttackAnimation(4);
    EXPECT_EQ(Models().size(), 4);
}

TEST_F(HomeTest, AGainCountsUpFromTheOldValueAndASpendDuringItWins) {
    // The player starts with 100 coins, so the goal is 4321. The count must still be running after
    // 0.4 seconds and be done after 0.8.
    UserDataManager::instance->IncreaseCoin(4221, true);
    driver.Wait(0.4);
    Do("expect not text 4321");
    driver.Wait(0.4);
    Do("expect text 4321");

    UserDataManager::instance->IncreaseCoin(1000, true);
    // Spent while the counter is still running: 4321 + 1000 - 21 = 5300. A counter that ran on to
    // its earlier goal would stop at 5321.
    UserDataManager::instance->DecreaseCoin(21);
    driver.Wait(1);
    Do("expect text 5300");
}

TEST_F(HomeTest, OneRunInTenHasTwinsAndOneHasBuffsFromARatingOf590) {
    const auto kindsOfRun = [](int rating) {
        std::map<GameMode, int> count;
        Player().MMR = rating;
        // Each start takes one wing, so 300 wings make 300 runs. The loop would not end if a start
        // took none.
        for (Player().Wing = 300; Player().Wing > 0;) {
            UiViewEnterLeague::instance->StartNormalLeague();
            ++count[GameModeManager::instance->gameMode];
        }
        return count;
    };
    EXPECT_EQ(kindsOfRun(589)[GameMode::Normal], 300);
    auto count = kindsOfRun(590);
    // A tenth of 300 runs is 30. For independent draws the standard deviation is about 5.2, so a
    // margin of 15 is nearly three of them and chance seldom breaks it.
    EXPECT_NEAR(count[GameMode::Tween], 30, 15);
    EXPECT_NEAR(count[GameMode::Buff], 30, 15);
}

TEST_F(HomeTest, TheTeaserPaysOnTheEleventhKnockButOnlyOnceItsGrantSucceeds) {
    Do("click buttonNormalLeague");
    for (int i = 0; i < 10; ++i) Do("click ClickComingSoon");
    Settle();
    EXPECT_FALSE(Player().ComingSoonPaid);

    // Nothing turns this failure off again: the knock that follows uses it up, and the one after
    // that reaches the server.
    Do("net fail /api");
    Do("click ClickComingSoon");
    Do("click OK");
    EXPECT_FALSE(Player().ComingSoonPaid);

    // Pays at once, so the failed grant must not have set the count of knocks back to zero.
    Do("click ClickComingSoon");
    Settle();
    EXPECT_EQ(StoredPlayer()["ComingSoonPaid"], true);
    EXPECT_GT(Player().Crystal, 0);
}

TEST_F(HomeTest, TheKingdomGreetsAChampionOnceAndThenStartsItsMusicHoweverItCloses) {
    Player().HasBossTicket = true;
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "closed with the back key" : "closed by itself");
        Settings::SetString("ShowEnterKingdom", "true");
        LoadingManager::instance->MoveSceneMain();
        Do("until popup EnterKingdom");
        // Cleared while the popup is still open, so the greeting does not depend on how, or
        // whether, it is closed.
        EXPECT_EQ(Settings::GetString("ShowEnterKingdom"), "false");
        if (backKey) {
            // The back key does not get through while the loading screen is up.
            Do("until screen /loading false");
            Do("key Escape");
        }
        Do("until not popup EnterKingdom 12");
        Do("until music BGM_Lobby_Boss_The_War_Ceremony 2");
    }
}

// An older game kept on the device that a run was under way. A full device cannot forget that, and hears of it once
// it can.
TEST_F(HomeTest, AnOlderGamesRunUnderWayIsToldOnceTheDeviceForgetsIt) {
    Settings::SetInt("CompleteGame", 0);
    Settings::SetInt("RunUnderWayMode", static_cast<int>(GameMode::Boss));
    // Saved before the disk is made full, since the restarts must find both settings on the
    // device.
    ASSERT_TRUE(Settings::Save());
    std::vector<bool> told;
    // Two starts with a full disk show that nothing is told too early, the first with a free one
    // tells it, and the last shows that it is not told twice.
    for (const char* disk : {"full", "full", "free", "free"}) {
        Do(fmt::format("disk {}", disk));
        Do("restart");
        Do("until scene Main");
        driver.Wait(1);
        // Run gives the outcome back under "ok", where Do would throw at the first start that
        // tells nothing.
        told.push_back(driver.Run("expect text \"The boss ticket it took is spent\"")["ok"]);
    }
    EXPECT_EQ(told, std::vector<bool>({false, false, true, false}));
}

TEST_F(HomeTest, EveryAnswerOfTheFaqFits) {
    SupportManager::instance->ShowFAQ();
    Do("until popup FAQ 1");
    driver.Wait(0.5);
    Do("expect not overflow");
}

TEST_F(HomeTest, TheEmblemCatalogueHoldsTheDefaultsAndStandsInForUnknownIds) {
    const DecorationDataManager& catalogue = *DecorationDataManager::instance;
    for (const EmblemData& emblem : {EmblemData(), catalogue.GetRandomEmblemData()}) {
        EXPECT_TRUE(catalogue.DictionaryEmblemSpriteShape.contains(emblem.EmblemShape));
        EXPECT_TRUE(catalogue.DictionaryEmblemSpriteIcon.contains(emblem.EmblemIcon));
        EXPECT_TRUE(catalogue.DictionaryEmblemSingleColor.contains(emblem.EmblemSingleColor));
        EXPECT_TRUE(catalogue.DictionaryEmblemDoubleColor.contains(emblem.EmblemDoubleColor));
        EXPECT_TRUE(catalogue.DictionaryEmblemBorderColor.contains(emblem.EmblemBorderColor));
    }
    // An id that the catalogue lacks. The refresh must get by without it and leave the player's
    // own choice as it was.
    Player().EmblemData.EmblemIcon = "withdrawn";
    UiViewMain::instance->RefreshEmblem();
    EXPECT_EQ(Player().EmblemData.EmblemIcon, "withdrawn");
}

}  // namespace
}  // namespace game
