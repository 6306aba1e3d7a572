/*
 * Plays league rounds, mostly through text commands to the driver, and checks what happens at
 * their edges: surrender, payment, refunds, boards served by the backend and bonuses carried
 * between rounds. A test usually enters the stage, arranges the boards, plays on to a phase, popup
 * or scene, and then compares the player in memory or the stored record. Settle comes before the
 * stored record is read. The balance factor is checked apart from this, with a plain table and no
 * stage.
 */
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "game/app/loading/LoadingManager.h"
#include "game/battle/stage/LeagueTest.h"
#include "game/battle/stage/camera/CameraManager.h"
#include "game/battle/stage/flow/BalanceFactor.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/flow/GameModeManager.h"
#include "game/battle/stage/reward/StageRewardManager.h"
#include "game/data/battle/BattleData.h"

namespace {

using namespace game;
using RoundTest = LeagueTest;

TEST(BalanceFactorTest, RisesWithTheRatingAndStaysWithinItsBounds) {
    const std::tuple<int, float, float> cases[] = {{0, 1, 0.7f},   {500, 1, 0.7f},  {501, 1, 0.73f},  {905, 1, 0.97f},
                                                   {906, 1, 1.0f}, {1000, 2, 1.4f}, {400, 0.5f, 0.7f}};
    for (const auto& [rating, remote, factor] : cases) EXPECT_FLOAT_EQ(BalanceFactor(rating, remote), factor) << rating;
}

// The fight against an empty board is already decided when the surrender comes. It must add no
// loss, and its flag must be down again by the next placement, or it would carry over into round
// 2.
TEST_F(RoundTest, ASurrenderAfterTheFightChangesNothing) {
    Enter();
    Do("clear enemy");
    Do("play round");
    Stage().IsSurrender = true;
    Stage().EndBattle(false);
    Do("until phase placement");
    EXPECT_EQ(Stage().RoundCount, 2);
    EXPECT_EQ(Player().LoseCount, 0);
    EXPECT_FALSE(Stage().IsSurrender);
}

TEST_F(RoundTest, ASurrenderDuringTheBattleCryCallsTheFightOff) {
    Enter();
    Spawn(player, 307, Board(player).GetEmptyPanel()->Pos);
    Stage().StartWave();
    // Makes sure that the surrender really falls into the time before the fighting starts;
    // otherwise the test would check an ordinary surrender.
    ASSERT_TRUE(GameManager::instance->isInPiece);
    Stage().IsSurrender = true;
    Stage().EndBattle(false);
    // StepUntil has to run out of its 4 seconds: isInPiece stays set because the fight is called
    // off and does not begin later.
    EXPECT_FALSE(driver.StepUntil([] { return !GameManager::instance->isInPiece; }, 4));
    EXPECT_EQ(Player().LoseCount, 1);
    Do("until button CompleteGame");
}

// Keeps a copy of the player from before the run, then compares the stored totals with that copy
// plus the reward shown on the screen.
TEST_F(RoundTest, TheRewardOnTheResultScreenIsPaidOnce) {
    const UserData before = Player();
    Enter();
    // A lone head meets an emptied enemy board three times, which makes the three wins expected at
    // the end. The fourth fight leaves the boards as they are; it ends the run and adds no win.
    for (int round = 1; round <= 3; ++round) {
        ClearBoards();
        Spawn(player, 100, {4, 1});
        Do("play fight");
    }
    Do("until phase placement");
    Do("play fight");
    Do("until button CompleteGame");
    // Kept with the player from the run's last round on.
    const RunReward shown = Player().KeptRunReward;
    ASSERT_GT(shown.Medal, 0);
    Do(fmt::format("until text {}", shown.Gold));
    Do(fmt::format("until text {}", shown.LevelExp));
    Do("tap CompleteGame");
    Do("until scene Main");
    // Asks for the payment a second time on purpose. The sums below have room for one payment, so
    // a second one would show in Coin, MMR and CardReward.
    StageRewardManager::instance->PayReward();
    Settle();

    const launch::Json stored = StoredPlayer();
    EXPECT_EQ(stored["Coin"], before.Coin + shown.Gold);
    EXPECT_EQ(stored["MMR"], before.MMR + shown.LevelExp);
    EXPECT_EQ(stored["CardReward"], before.CardReward + shown.CardReward);
    EXPECT_EQ(stored["Medal"], shown.Medal);
    EXPECT_EQ(stored["WinCount"], 3);
    EXPECT_EQ(Stored("rank", "RegionMedals/None"), shown.Medal);
}

TEST_F(RoundTest, WithoutOpponentsTheEntryIsGivenBack) {
    const int wings = Player().Wing;
    // The failure is set up before the scene change, so that the request for opponents already
    // meets it.
    Do("net fail /api/v1/battle/load");
    LoadingManager::instance->MoveSceneNormalGameScene();
    Do("until popup IAPRequestFail");
    Do("until scene Main");
    Settle();
    // The scene is entered straight through LoadingManager and no wing is charged on that way, so
    // the refund shows as one wing more than before.
    EXPECT_EQ(StoredPlayer()["Wing"], wings + 1);
    EXPECT_EQ(Settings::GetInt("CompleteGame", 1), 1);
}

TEST_F(RoundTest, WithoutOpponentsTheArenasTicketAndDeckAreGivenBack) {
    // Both flags are cleared and uploaded first, so finding them true afterwards proves that the
    // failed entry gave them back.
    Player().ArenaData.HasArenaTicket = Player().ArenaData.CompleteDeckBuild = false;
    Player().UploadData();
    Settle();
    const int wings = Player().Wing;
    Do("net fail /api/v1/battle/load");
    GameModeManager::instance->gameMode = GameMode::Arena;
    LoadingManager::instance->MoveSceneArenaGameScene();
    Do("until popup IAPRequestFail");
    Do("until scene Main");
    Settle();
    const launch::Json stored = StoredPlayer();
    EXPECT_EQ(stored["ArenaData"]["HasArenaTicket"], true);
    EXPECT_EQ(stored["ArenaData"]["CompleteDeckBuild"], true);
    // The arena returns its ticket and deck, not a wing, so this count must stay as it was.
    EXPECT_EQ(stored["Wing"], wings);
}

TEST_F(RoundTest, WhatAServedBoardCannotMeanIsLeftOut) {
    Enter();
    // Entry 1 of the list is the board met in round 2. Round 1 is therefore played against an
    // emptied enemy, and the result is looked at in the placement after it.
    auto& board = (*GameModeManager::instance->BattleDataList)[1]->PD;
    board.clear();
    // An item holds x, y, index, merge level, class level and power level, as the final comparison
    // shows. Just this one is kept: the second claims the same cell, the third lies in column 0,
    // and the fourth names head 9999.
    board.AddItem({2, 3, 101, 2, 4, 3});
    board.AddItem({2, 3, 100, 1, 1, 1});
    board.AddItem({0, 1, 100, 1, 1, 1});
    board.AddItem({1, 1, 9999, 1, 1, 1});
    Do("clear enemy");
    Do("play round");
    Do("until phase placement");
    ASSERT_EQ(SpawnManager::GetSpawnManager(true)->SpawnManagerObjectList.size(), 1u);
    const Unit unit = At(enemy, {2, 3});
    EXPECT_EQ(std::tuple(unit->Index, unit->MergeLevel, unit->ClassLevel(), unit->PowerLevel()),
              std::tuple(101, 2, 4, 3));
}

// Between rounds every head is revived, which takes off every buff; the rangers' suits stay on.
TEST_F(RoundTest, FiveRangersKeepTheirBonusFromRoundToRoundAndOnAServedBoard) {
    Enter();
    // The opponent of round 2 gets the same five rangers as the player, so one pass checks a team
    // kept from the last round and a team built from served data.
    auto& served = (*GameModeManager::instance->BattleDataList)[1]->PD;
    served.clear();
    const engine::Int2 cells[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}};
    for (const auto cell : cells) served.AddItem({cell.x, cell.y, 310, 1, 1, 1});
    ClearBoards();
    for (const auto cell : cells) Spawn(player, 310, cell);
    Do("play fight");
    Do("until phase placement");
    for (const Side side : {player, enemy}) {
        for (const auto cell : cells) {
            const Unit ranger = At(side, cell);
            SCOPED_TRACE(fmt::format("side {} cell {} {}", static_cast<int>(side), cell.x, cell.y));
            // With the bonus, attack power is raised by the share in SpecialStat and attack speed
            // by half, both measured from the Origin values. A bonus applied twice would fail here
            // as surely as a lost one.
            EXPECT_FLOAT_EQ(ranger->attackPower, ranger->OriginAttackPower * (1 + ranger->SpecialStat));
            EXPECT_FLOAT_EQ(ranger->AttackSpeed(), ranger->OriginAttackSpeed * 1.5f);
        }
    }
}

TEST_F(RoundTest, OneAccountsBoardIsAnothersOpponent) {
    Do(R"(patch {"NickName": "Marigold"})");
    Enter();
    Do("clear player");
    Spawn(player, 500, {1, 4});
    Spawn(player, 101, {3, 2}, 3);
    Do("play fight");
    // Lets the first account's board reach the backend before the device gives up its identity.
    Settle();

    // Without its key and its settings, the device is a new one.
    std::filesystem::remove(Application::DataFolder() / "install-key");
    Settings::DeleteAll();
    Do("restart");
    Enter();
    // Without this, the name looked for next could be the player's own and would prove nothing
    // about the opponent.
    ASSERT_NE(Player().NickName, "Marigold");
    Do("expect text Marigold");
    EXPECT_EQ(At(enemy, {1, 4})->Index, 500);
    EXPECT_EQ(At(enemy, {3, 2})->MergeLevel, 3);
}

TEST_F(RoundTest, ShakesOnTopOfEachOtherReturnToOneHeight) {
    Enter();
    const auto camera = CameraManager::instance;
    // The height is read before the first shake. The second one starts while the camera is
    // displaced, and taking that displaced height as its resting place would leave the camera off
    // for good.
    const float rest = camera->object->Position().y;
    camera->AddShake(1);
    Do("wait 0.05");
    camera->AddShake(1);
    EXPECT_GT(camera->object->Position().y, rest);
    Do("wait 1.1");
    EXPECT_FLOAT_EQ(camera->object->Position().y, rest);
}

}  // namespace
