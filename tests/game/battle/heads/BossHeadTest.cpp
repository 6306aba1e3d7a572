/*
 * Plays short fights with one boss head each and checks what its skill or passive does to the
 * units around it. A test places its units first, turns bystanders into dummies, then starts the
 * fight and runs the world until a condition holds. Bosses made by Charged enter with full mana,
 * and RunSkill starts the fight itself, so it takes the place of Start. The last test plays
 * nothing and checks the boss tables against each other.
 */
#include <set>

#include "engine/content/Content.h"
#include "game/battle/FightTest.h"

using namespace game;

namespace {

class BossHeadTest : public FightTest {
protected:
    static constexpr int swordsman = 100;
    static constexpr int archer = 101;
    static constexpr int leader = 500;
    static constexpr int gatekeeper = 1501;
    // Health for victims that must outlive a skill, so that their loss shows the whole damage.
    static constexpr float plenty = 1e6f;

    // A boss that opens the fight with its skill.
    static Unit Charged(int index, int x, int y) {
        const Unit boss = Enemy(index, x, y);
        boss->SetCurrentMana(boss->ManaPool);
        return boss;
    }
    // Starts the fight, so everything must be placed before. Both waits are needed: the flag is
    // also false before the skill begins, and the second wait alone would end at once. A failed
    // assertion leaves only this helper, not the test that called it.
    void RunSkill(Unit boss) const {
        Start();
        ASSERT_TRUE(RunUntil([&] { return boss->isInSkillAction; }));
        ASSERT_TRUE(RunUntil([&] { return !boss->isInSkillAction; }));
    }
    // Looks at both sides, since it filters by nothing but the summoned flag.
    static UnitList Summons() {
        return LifeObjectBase::FindAll([](const auto& unit) { return unit.IsSummoned; });
    }
};

TEST_F(BossHeadTest, TheScoutsFlameAlsoBurnsThoseBehindHisTarget) {
    const auto front = Dummy(Ally(swordsman, 4, 2), plenty);
    const auto behind = Dummy(Ally(swordsman, 3, 2), plenty);
    const auto far = Dummy(Ally(swordsman, 1, 2), plenty);
    const auto scout = Charged(1500, 4, 2);
    RunSkill(scout);
    // 2.5 times his attack power in total: with a power of 100, the target loses 250.
    EXPECT_NEAR(Lost(front), 5 * 0.5f * scout->attackPower, 1);
    EXPECT_EQ(Lost(behind), Lost(front));
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(BossHeadTest, TheGatekeeperSleepsUntilThirtyPerCent) {
    const auto victim = Dummy(Ally(swordsman, 4, 2), plenty);
    const auto boss = Enemy(gatekeeper, 4, 2);
    const Vec3 post = boss->Position();
    Start();
    // Leaves 31 per cent of his health, just above the threshold. The second blow brings him to 29
    // per cent, and only then may the victim get hurt.
    boss->DecreaseHealth(victim, boss->OriginHP * 0.69f);
    World::Run(5);
    EXPECT_NEAR(boss->Position().x, post.x, 0.1f);
    boss->DecreaseHealth(victim, boss->OriginHP * 0.02f);
    EXPECT_TRUE(RunUntil([&] { return victim->IsInjured(); }));
}

TEST_F(BossHeadTest, ThePlatoonLeadersSkillHitsTwiceAsHard) {
    const auto victim = Dummy(Ally(swordsman, 4, 2), plenty);
    const auto boss = Charged(1502, 4, 2);
    RunSkill(boss);
    EXPECT_NEAR(Lost(victim), 2 * boss->attackPower, 1);
}

TEST_F(BossHeadTest, TheMedicSwallowsHisTargetAndHealsThoseNearHim) {
    const auto victim = Dummy(Ally(swordsman, 4, 1), plenty);
    // Keeps the player's side manned once the victim is swallowed.
    Dummy(Ally(swordsman, 1, 4), plenty);
    const auto medic = Charged(1503, 4, 1);
    const auto near = Dummy(Enemy(swordsman, 3, 1), 1000);
    const auto far = Dummy(Enemy(swordsman, 1, 4), 1000);
    // All three start low, so that the heal is not hidden by full health. A heal of 0.3 of 1000
    // takes the near one from 100 to 400.
    medic->HP = near->HP = far->HP = 100;
    RunSkill(medic);
    EXPECT_TRUE(victim->IsDead && victim->NoRevive);
    EXPECT_NEAR(near->HP, 400, 1);
    EXPECT_EQ(far->HP, 100);
    EXPECT_NEAR(medic->HP, 100 + 0.3f * medic->OriginHP, 1);
    // The swallowed head is barred from revival, yet the next round must bring him back.
    NextRound();
    EXPECT_FALSE(victim->IsDead);
}

// A stun between the two beats ends the skill; the next one must still begin by swallowing.
TEST_F(BossHeadTest, AMedicStunnedAfterHisSwallowSwallowsFirstAgain) {
    const auto first = Dummy(Ally(swordsman, 4, 1), plenty);
    const auto second = Dummy(Ally(swordsman, 4, 2), plenty);
    const auto medic = Charged(1503, 4, 1);
    const auto near = Dummy(Enemy(swordsman, 3, 1), 1000);
    near->HP = 100;
    Start();
    ASSERT_TRUE(RunUntil([&] { return first->IsDead; }));
    medic->Stun(1);
    ASSERT_TRUE(RunUntil([&] { return !medic->isInStun; }));
    // Proves that the stun fell between swallow and heal; had the heal already come, the rest
    // would show nothing.
    ASSERT_EQ(near->HP, 100);
    medic->SetCurrentMana(medic->ManaPool);
    ASSERT_TRUE(RunUntil([&] { return second->IsDead; }));
    // At the moment of the second swallow nobody is healed yet. The heal has to follow it.
    EXPECT_EQ(near->HP, 100);
    EXPECT_TRUE(RunUntil([&] { return near->HP > 100; }));
}

TEST_F(BossHeadTest, TheMedicsCopyOfTheLastHeadGoesWithTheFight) {
    Dummy(Ally(swordsman, 4, 2), plenty);
    const auto medic = Charged(1503, 4, 2);
    Start();
    // The player's only head gets swallowed, so the fight ends as a loss.
    EXPECT_EQ(RunToEnd(), false);
    EXPECT_FALSE(medic->object->Find("tempModel")->IsShown());
}

TEST_F(BossHeadTest, GeneralKDashesThroughHisTargetButNotOffTheFloor) {
    const auto victim = Dummy(Ally(swordsman, 1, 2), plenty);
    victim->NavMeshWarp({-16, 0, -1.5f});
    const auto general = Charged(1504, 4, 2);
    RunSkill(general);
    // He stops 1.2 beyond the victim, who was moved to x -16.
    EXPECT_NEAR(general->Position().x, -17.2f, 0.2f);
    const float cut = Lost(victim);
    EXPECT_GT(cut, 3 * general->attackPower);
    EXPECT_TRUE(RunUntil([&] { return Lost(victim) > cut; }));
}

TEST_F(BossHeadTest, GeneralLShootsPastOthersAtTheFirstLeader) {
    Dummy(Ally(swordsman, 4, 2));
    const auto first = Dummy(Ally(leader, 1, 4));
    // Stands nearer to the general than the first leader does, so choosing by distance would fail
    // here.
    Dummy(Ally(leader, 3, 1));
    const auto general = Enemy(1505, 4, 2);
    Start();
    EXPECT_TRUE(RunUntil([&] { return first->IsInjured(); }));
    EXPECT_EQ(general->focusTarget, first);
}

TEST_F(BossHeadTest, OnlyMeleeHurtsTheGuardAndATenthOfItComesBack) {
    const auto melee = Dummy(Ally(swordsman, 1, 1));
    const auto ranged = Dummy(Ally(archer, 1, 4));
    const auto guard = Dummy(Enemy(1506, 1, 2));
    Start();
    guard->DecreaseHealth(ranged, 100);
    guard->DecreaseHealth(nullptr, 100);
    EXPECT_EQ(Lost(guard), 0);
    // Each point is lost either by the guard or by the attacker, so the two losses add up to 500.
    // The wide tolerance leaves room for chance: at one in ten, 50 points come back on average,
    // with a standard deviation of about 6.7.
    for (int hit = 0; hit < 500; ++hit) guard->DecreaseHealth(melee, 1);
    EXPECT_EQ(Lost(guard) + Lost(melee), 500);
    EXPECT_NEAR(Lost(melee), 50, 25);
}

TEST_F(BossHeadTest, TheCommanderSummonsAWoundedGatekeeperWhoFights) {
    const auto victim = Dummy(Ally(swordsman, 4, 2), plenty);
    const auto commander = Charged(1507, 1, 4);
    Start();
    ASSERT_TRUE(RunUntil([] { return !Summons().empty(); }));
    // From here on the commander is a dummy, so that later wounds of the victim are the summoned
    // gatekeeper's work. The run below lets blows already under way land before the loss is noted.
    Dummy(commander);
    const auto summon = Summons().front();
    EXPECT_EQ(summon->Index, gatekeeper);
    EXPECT_FLOAT_EQ(summon->HP, 0.3f * summon->OriginHP);
    World::Run(2);
    const float before = Lost(victim);
    EXPECT_TRUE(RunUntil([&] { return Lost(victim) > before; }));
}

TEST_F(BossHeadTest, ThePortalServesTheEnemyWhoeverOpensIt) {
    Dummy(Enemy(swordsman, 4, 2), plenty);
    const auto commander = Ally(1507, 1, 4);
    // Charged makes enemies only, so this ally gets his mana by hand.
    commander->SetCurrentMana(commander->ManaPool);
    Start();
    const auto isGatekeeper = [](const LifeObjectBase& unit) { return unit.Index == gatekeeper; };
    ASSERT_TRUE(RunUntil([&] { return !LifeObjectBase::FindAll(isGatekeeper).empty(); }));
    EXPECT_TRUE(LifeObjectBase::FindAll(isGatekeeper).front()->IsEnemy);
}

TEST_F(BossHeadTest, NobodyStepsOutOfThePortalAfterTheWin) {
    Dummy(Ally(swordsman, 4, 2));
    const auto commander = Charged(1507, 1, 4);
    Start();
    // Spent mana shows that the skill has begun. The commander dies right then, before the
    // gatekeeper is out, and the run of 3 gives a late arrival time to show itself.
    ASSERT_TRUE(RunUntil([&] { return !commander->IsManaFull; }));
    commander->DeadObject(false);
    World::Run(3);
    EXPECT_EQ(Won(), true);
    EXPECT_TRUE(Summons().empty());
}

TEST_F(BossHeadTest, EveryRoundOfEveryBossCanBePlacedAndPaid) {
    const auto tables = LocalDataBase::instance;
    // A set of stage and round pairs: several rows for one round count once, so a round without
    // heads makes the total fall short.
    std::set<std::pair<int, int>> manned;
    for (const BossStage& row : tables->BossStageList) {
        // Group 0 stands for no heads, so such a row does not man its round.
        if (row.GroupIndex == 0) continue;
        manned.emplace(row.StageIndex, row.RoundCount);
        for (const int head : tables->HeadGroupList.at(row.GroupIndex)) EXPECT_TRUE(tables->FindHead(head)) << head;
    }
    const size_t bosses = Content::List("tables/bosses").size();
    EXPECT_EQ(manned.size(), bosses * BossStage::Rounds);
    for (const char* rewards : {"tables/rewards/boss-first", "tables/rewards/boss-replay"}) {
        EXPECT_EQ(Content::Load(rewards).Items().size(), bosses);
    }
}

}  // namespace
