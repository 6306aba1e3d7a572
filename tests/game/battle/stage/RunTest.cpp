// What must hold through whole runs.
#include "game/battle/stage/LeagueTest.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/world/WorldManager.h"
#include "game/battle/units/kinds/LifeObjectPriest.h"

namespace {

using namespace game;

class RunTest : public LeagueTest {
protected:
    // Fights the round out, looking at every live unit in every step.
    void Watch(const std::function<void(LifeObjectBase&)>& look) {
        Do("click StartWave");
        // Stops at the first failure as well as at the end of the fight, so that one broken rule
        // is not reported again in every later step.
        for (; Stage().CurrentPhase() == StagePhase::Fight && !HasFailure(); driver.Step()) {
            for (const Unit& unit : SpawnManager::LifeObjectList) {
                // Nobody is expected to move or strike while isInPiece is set, so that time is
                // left out, as are the dead.
                if (!unit->IsDead && !GameManager::instance->isInPiece) look(*unit);
            }
        }
    }
};

TEST_F(RunTest, NobodyLeavesTheFloorOrIdlesBesideAnEnemy) {
    constexpr float beside = 2;
    // The next look for a target, and the turn towards it.
    constexpr float reaction = 0.5f + 0.3f;
    Enter();
    // Ends early when the run is over and RoundCount no longer follows the loop. The check after
    // the loop makes sure that enough rounds were watched for the test to mean something.
    for (int round = 1; round <= 8 && Stage().RoundCount == round; ++round) {
        Do("play placement");
        // Seconds that a unit has gone without acting although it could. The map is new in each
        // round, and a unit seen for the first time starts at 0.
        std::map<LifeObjectBase*, float> idle;
        Watch([&](LifeObjectBase& unit) {
            const Vec3 at = unit.Position();
            // The manager's answer is the position brought inside the floor, so a unit that is
            // already inside barely differs from it.
            EXPECT_LT(glm::distance(WorldManager::instance->GetWorldInsidePosition(at), at), 0.01f) << unit.Index;
            // Those that support allies never look for an enemy.
            const bool couldStrike = !dynamic_cast<const LifeObjectPriest*>(&unit) && !unit.isInStun &&
                                     !unit.IsUntouchable && !unit.isInAttackAction && !unit.isInSkillAction &&
                                     unit.FindNearest([&](const LifeObjectBase& other) {
                                         return unit.IsValidEnemy(other) && unit.DistanceTo(other) < beside;
                                     });
            // Time adds up while the unit could strike without a break; one step in which it acts,
            // is stunned or has no enemy near sets it back to 0.
            idle[&unit] = couldStrike ? idle[&unit] + Time::Delta() : 0;
            // A unit may wait out one attack interval and then the reaction time. At an attack
            // speed of 0.5 that makes 2 + 0.8 = 2.8 seconds.
            EXPECT_LT(idle[&unit], 1 / unit.AttackSpeed() + reaction) << unit.Index << " in round " << round;
        });
    }
    EXPECT_GT(Stage().RoundCount, 3);
}

class ReportTest : public LeagueTest, public testing::WithParamInterface<GameMode> {};

// A result that the backend refuses opens the failure popup.
TEST_P(ReportTest, TheBackendTakesEveryBoardOfAWholeRun) {
    Enter(GetParam());
    // The other modes open with an explanation that has to be closed before the round can be
    // played.
    if (GetParam() != GameMode::Normal) Do("click buttonExplainClose");
    // The enemy board is emptied each time, so all eleven rounds are won, and together they count
    // as one finished run in FinalWinCount.
    for (int round = 1; round <= 11; ++round) {
        SCOPED_TRACE(round);
        Do("play placement");
        Do("clear enemy");
        Do("play fight");
        // The report has to be answered before the look for the popup, or a refusal could come too
        // late to be noticed.
        Settle();
        Do("expect not popup IAPRequestFail");
    }
    EXPECT_EQ(Player().FinalWinCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReportTest, testing::Values(GameMode::Normal, GameMode::Tween, GameMode::Buff));

TEST_F(RunTest, AMeleeHeadWalksRoundItsOwnFrontLine) {
    Enter();
    ClearBoards();
    // Snipers stand where they are, with a target in range.
    for (int row = 1; row <= 4; ++row) Spawn(player, 302, {4, row});
    const Unit walker = Spawn(player, 100, {1, 2});
    const Unit target = Spawn(enemy, 302, {4, 2});
    Stage().StartWave();
    // With nobody able to die, the fight cannot end before the walker has found its way round.
    for (const Unit& unit : SpawnManager::LifeObjectList) unit->StartInvincible();
    EXPECT_TRUE(driver.StepUntil([&] { return walker->isInAttackAction; }, 10));
    EXPECT_LT(walker->DistanceTo(*target), 4);
    for (int row = 1; row <= 4; ++row) {
        // The walker must go round, not push through: each sniper is still within 0.5 of its own
        // cell.
        EXPECT_LT(glm::distance(At(player, {4, row})->Position(), Place(player, {4, row})), 0.5f);
    }
}

// Two that stand and shoot from one spot, where a push or a landing may leave them, do not stay inside each other.
TEST_F(RunTest, UnitsOnOneSpotAreEasedApartInAFight) {
    Enter();
    ClearBoards();
    const Unit first = Spawn(player, 302, {4, 2});
    const Unit second = Spawn(player, 302, {3, 2});
    Spawn(enemy, 302, {4, 2});
    Stage().StartWave();
    for (const Unit& unit : SpawnManager::LifeObjectList) unit->StartInvincible();
    // Both must already be shooting when they are put together. While walking they could part on
    // their own, and the test would not show that standing units are eased apart.
    ASSERT_TRUE(driver.StepUntil([&] { return first->isInAttackAction && second->isInAttackAction; }, 10));
    second->object->SetPosition(first->Position() + Vec3(0.1f, 0, 0));
    Do("wait 1");
    EXPECT_GT(first->DistanceTo(*second), 1.9f);
}

// Plays the same commands twice with seed 7; just the last second before the snapshot is waited
// out in one run and drawn in the other. Each run has its own driver, which is gone before the
// next begins. Comparing the state in mid-fight and at the result shows whether drawing used up
// random numbers or changed the course of the fight.
TEST(SeedTest, TheSameSeedGivesTheSameRunDrawnOrNot) {
    const auto play = [](const char* passTime) {
        launch::DriverOptions options;
        options.seed = 7;
        options.skipTutorial = true;
        options.size = {640, 360};
        launch::Driver driver(options);
        for (const char* command : {"league", "play round", "play placement", "click StartWave", "wait 3", passTime}) {
            driver.Do(command);
        }
        // Taken before the driver goes on, since the second snapshot comes from the same driver at
        // the result.
        const launch::Json midFight = driver.Do("screen")["battle"];
        driver.Do("until phase result 90");
        return std::pair(midFight, driver.Do("screen")["battle"]);
    };
    EXPECT_EQ(play("wait 1"), play("draw 1"));
}

}  // namespace
