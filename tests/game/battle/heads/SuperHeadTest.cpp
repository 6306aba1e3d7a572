/*
 * Plays fights around single heads of the player's side and checks their skills, passives and what
 * remains of them afterwards. After Start, Cast fills the mana and returns as the skill begins,
 * and FinishSkill waits for its end, so checks between the two see the skill in progress. Expected
 * values mostly come from the head's own SpecialStat, attackPower and Origin values, which keeps
 * the tests valid when those numbers are retuned. A parameterised test at the end cuts skills
 * short and looks for leftovers in the next round.
 */
#include "game/app/sound/SoundManager.h"
#include "game/battle/FightTest.h"
#include "game/battle/heads/super/_506Gunnon.h"
#include "game/battle/stage/board/Panel.h"
#include "game/battle/stage/pools/ObjectPoolManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/battle/units/projectiles/BulletBase.h"

namespace game {
namespace {

class SuperHeadTest : public FightTest {
protected:
    // Takes the last match when there are several, and gives null when there is none.
    static Unit Summoned(int index) {
        const UnitList found = LifeObjectBase::FindAll([=](const auto& unit) { return unit.Index == index; });
        return found.empty() ? nullptr : found.back();
    }
    // Returns as the skill begins.
    static void Cast(Unit unit) {
        // Call it after Start and once any earlier skill is over: while the flag is still set, the
        // wait below is met at once, without a new cast.
        unit->SetCurrentMana(unit->ManaPool);
        ASSERT_TRUE(RunUntil([&] { return unit->isInSkillAction; }));
    }
    static void FinishSkill(Unit unit) {
        ASSERT_TRUE(RunUntil([&] { return !unit->isInSkillAction; }, 10));
    }
    // No attacker is named, so nobody is credited with the kill.
    static void Kill(Unit unit) { unit->DecreaseHealth(nullptr, 1e6f); }
};

TEST_F(SuperHeadTest, HealonWaitsForAWoundAndThenHealsAllAroundHerByTheirOwnHealth) {
    const auto healon = Ally(501, 1, 1);
    const auto hurt = Dummy(Ally(100, 4, 1), 1000);
    const auto beside = Dummy(Ally(100, 3, 2), 2000);
    const auto far = Dummy(Ally(100, 1, 4), 1000);
    Dummy(Enemy(100, 1, 1));
    Start();
    World::Run(2);
    // Everyone is still at full health, so she has nobody to turn to.
    EXPECT_FALSE(healon->focusTarget);

    hurt->HP = 100;
    ASSERT_TRUE(RunUntil([&] { return healon->isInAttackAction; }));
    // The others are wounded only after her action has begun, so that the target is surely the one
    // hurt first.
    beside->HP = far->HP = healon->HP = 100;
    ASSERT_TRUE(RunUntil([&] { return hurt->HP > 100; }));
    // Each gains a share of its own full health. With a SpecialStat of 0.2, the head of 1000 would
    // rise from 100 to 300 and the one of 2000 to 500.
    for (const auto& unit : {hurt, beside, healon})
        EXPECT_FLOAT_EQ(unit->HP, 100 + unit->OriginHP * healon->SpecialStat);
    EXPECT_EQ(far->HP, 100);
}

TEST_F(SuperHeadTest, DolonChargesPastTheFarthestEnemyAndStunsThoseOnHisWay) {
    const auto dolon = Ally(502, 4, 2);
    const auto onTheWay = Dummy(Enemy(100, 4, 2));
    // In another row than the charge, so it must stay unstunned although it stands in the front
    // column.
    const auto aside = Dummy(Enemy(100, 4, 4));
    const auto farthest = Dummy(Enemy(100, 2, 2));
    Start();
    Cast(dolon);
    // Only checkable between Cast and FinishSkill; the flag must be gone again once the charge is
    // over.
    EXPECT_TRUE(dolon->IsUntouchable);
    FinishSkill(dolon);
    EXPECT_NEAR(dolon->Position().x, farthest->Position().x + 3, 0.3f);
    EXPECT_TRUE(onTheWay->isInStun && farthest->isInStun);
    EXPECT_FALSE(aside->isInStun || dolon->IsUntouchable);
    EXPECT_TRUE(RunUntil([&] { return farthest->IsInjured(); }));
}

TEST_F(SuperHeadTest, RapidonBlinksBehindTheLeastHealthAndIsAGhostForAWhile) {
    const auto rapidon = Ally(503, 4, 2);
    // Stands right opposite him but has 4000 health against 3000, so nearness must not decide the
    // target.
    Dummy(Enemy(100, 4, 2))->HP = 4000;
    const auto small = Dummy(Enemy(100, 2, 4), 3000);
    Start();
    Cast(rapidon);
    FinishSkill(rapidon);
    // Behind means 2 further along x, on the side away from the player's board.
    EXPECT_NEAR(glm::distance(rapidon->Position(), small->Position() + Vec3(2, 0, 0)), 0, 0.3f);
    EXPECT_TRUE(rapidon->IsGhost);
    EXPECT_TRUE(RunUntil([&] { return small->IsInjured(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return !rapidon->IsGhost; }, rapidon->SpecialStat));
}

TEST_F(SuperHeadTest, NecronRaisesOrdinaryAlliesAndNotTheSameOneTwiceRunning) {
    const auto necron = Ally(504, 1, 1);
    const auto near = Ally(100, 2, 1);
    const auto far = Ally(100, 4, 4);
    const auto leader = Ally(500, 1, 2);
    const auto foe = Enemy(100, 4, 1);
    // Keeps the enemy side alive after the foe is killed, or the fight would end before anyone is
    // raised.
    Dummy(Enemy(100, 1, 1));
    Start();
    for (const auto& unit : {near, far, leader, foe}) Kill(unit);
    ASSERT_TRUE(RunUntil([&] { return !near->IsDead; }));
    EXPECT_FLOAT_EQ(near->HP, near->OriginHP * necron->SpecialStat);

    // Now both are dead again. The one raised last is passed over for the other, and may be raised
    // once more after that.
    Kill(near);
    ASSERT_TRUE(RunUntil([&] { return !far->IsDead; }));
    EXPECT_TRUE(near->IsDead);
    EXPECT_TRUE(RunUntil([&] { return !near->IsDead; }));
    // Time for further raisings, in which neither the leader nor the fallen enemy may come back.
    World::Run(8);
    EXPECT_TRUE(leader->IsDead && foe->IsDead);
}

TEST_F(SuperHeadTest, MaconsBlowHitsAllInFrontOfHim) {
    const auto macon = Ally(505, 4, 2);
    const auto first = Dummy(Enemy(100, 4, 2));
    const auto second = Dummy(Enemy(100, 4, 3));
    // Moved to 2 beside the first, within reach of the same blow. Its loss is read as soon as the
    // first is hurt, so one blow must have hit both.
    second->NavMeshWarp(first->Position() + Vec3(0, 0, 2));
    Start();
    ASSERT_TRUE(RunUntil([&] { return first->IsInjured(); }));
    EXPECT_FLOAT_EQ(Lost(second), macon->attackPower);
}

TEST_F(SuperHeadTest, GunnonTradesUpAtEveryThirdAssistUntilTheRoundEnds) {
    const auto gunnon = Ally(506, 4, 2);
    // Ten victims with 1 health each, enough for nine assists. They fill columns 4 and 3 and then
    // two cells of column 2: i = 9 gives cell (2, 2).
    for (int i = 0; i < 10; ++i) Dummy(Enemy(100, 4 - i / 4, 1 + i % 4), 1);
    // Outlives the weak ones, so that the fight goes on after the ninth assist.
    Dummy(Enemy(100, 1, 1));
    Start();
    ASSERT_TRUE(RunUntil([&] { return gunnon->CountBuffs("GunnonBuff3"); }));
    EXPECT_FLOAT_EQ(gunnon->attackPower, gunnon->OriginAttackPower * 1.3f);
    ASSERT_TRUE(RunUntil([&] { return gunnon->CountBuffs("GunnonBuff9"); }));
    // The later buff replaces the earlier ones: attack power is back at its origin while attack
    // speed has risen by 0.3.
    EXPECT_FLOAT_EQ(gunnon->attackPower, gunnon->OriginAttackPower);
    EXPECT_FLOAT_EQ(gunnon->AttackSpeed(), gunnon->OriginAttackSpeed * 1.3f);
    gunnon->HP = 1;
    EXPECT_TRUE(RunUntil([&] { return gunnon->HP > 1; }));
    NextRound();
    // The weapon is hidden by a scale of zero, not by hiding its object.
    EXPECT_EQ(gunnon->Model->object->Find("gunnon_wp3")->LocalScale().x, 0);
}

TEST_F(SuperHeadTest, GunnonsSplashBurstsOnEveryoneThatItHits) {
    // Heard at once, the bursts would be a single sound; the game's sound manager would let only one through.
    SoundManager::instance->object->Destroy();
    // Gives the destroyed manager a step to go before another one is made.
    World::Step();
    Make("{with: SoundManager, soundDelay: 0}");
    const auto gunnon = Dummy(Ally(506, 3, 2));
    const UnitList victims{Dummy(Enemy(100, 4, 2)), Dummy(Enemy(100, 1, 1)), Dummy(Enemy(100, 1, 4))};
    // The other two stand 1.5 to either side of the one shot at, so that only the splash can reach
    // them.
    victims[1]->NavMeshWarp(victims[0]->Position() + Vec3(0, 0, 1.5f));
    victims[2]->NavMeshWarp(victims[0]->Position() - Vec3(0, 0, 1.5f));
    Start();
    // Set by hand, so that the test need not collect assists first.
    gunnon.As<_506Gunnon>()->IsBulletSplash = true;
    const auto shot = BulletBase::Take(Template("projectiles/Gunnon2"), gunnon->Position() + Up);
    shot->InitBullet(gunnon, victims[0], shot->Position(), 10);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(victims, [](Unit unit) { return unit->IsInjured(); }); }, 3));

    std::vector<Vec3> bursts;
    for (const auto& effect : ObjectPoolManager::instance->object->Children()) {
        // The pool also holds idle effects. Only the shown ones are bursts of this shot.
        if (effect->name == "HitExplosion" && effect->IsShown()) bursts.push_back(effect->Position());
    }
    // With as many bursts as victims and exactly one on each, there can be neither a stray nor a
    // double burst.
    ASSERT_EQ(bursts.size(), victims.size());
    for (const Unit& victim : victims) {
        const auto isOnIt = [&](Vec3 burst) { return glm::length(Level(burst - victim->Position())) < 0.1f; };
        EXPECT_EQ(std::ranges::count_if(bursts, isOnIt), 1);
    }
    World::Step();
    EXPECT_EQ(std::ranges::count(Audio::RecentEffects(), "Hit_Explosion"), std::ssize(victims));
}

TEST_F(SuperHeadTest, BoomonHatchesABombThatGoesOffOnce) {
    const auto boomon = Ally(507, 1, 2);
    const auto victim = Dummy(Enemy(100, 4, 2));
    // The bomb's merge level is the whole part of this: 2.7 gives 2, not 3.
    boomon->SpecialStat = 2.7f;
    // Boomon's own hits then take nothing, and the victim's loss is the bomb's alone.
    boomon->attackPower = 0;
    Start();
    Cast(boomon);
    ASSERT_TRUE(RunUntil([&] { return bool(Summoned(599)); }));
    const auto bomb = Summoned(599);
    EXPECT_EQ(bomb->MergeLevel, 2);
    ASSERT_TRUE(RunUntil([&] { return bomb->IsDead; }));
    EXPECT_FLOAT_EQ(Lost(victim), bomb->attackPower);
}

TEST_F(SuperHeadTest, HolonShieldsWhoeverIsWorstOffShieldIncluded) {
    const auto holon = Ally(508, 1, 2);
    const auto shielded = Dummy(Ally(100, 2, 1), 1000);
    const auto bare = Dummy(Ally(100, 2, 4), 1000);
    Dummy(Enemy(100, 1, 1));
    Start();
    // Health and shield count together: 500 + 400 = 900 is better off than a bare 800, although
    // 500 is the lower health.
    shielded->HP = 500;
    shielded->SetShield(400);
    bare->HP = 800;
    Cast(holon);
    FinishSkill(holon);
    EXPECT_EQ(bare->Shield(), holon->SpecialStat);
    EXPECT_EQ(shielded->Shield(), 400);
}

TEST_F(SuperHeadTest, ThrownsSkillThrowHitsHarderAndItsCatchSpeedsHimUp) {
    const auto thrown = Ally(509, 4, 2);
    const auto victim = Dummy(Enemy(100, 4, 2));
    Start();
    thrown->SetCurrentMana(thrown->ManaPool);
    // The effect comes with the catch, so by now the throw has hit exactly once and no ordinary
    // hit has been added.
    ASSERT_TRUE(RunUntil([&] { return thrown->HasEffects(); }));
    EXPECT_FLOAT_EQ(Lost(victim), thrown->attackPower * thrown->SpecialStat);
    // The catch adds a fixed 0.8 to the attack speed and does not multiply it.
    EXPECT_FLOAT_EQ(thrown->AttackSpeed(), thrown->OriginAttackSpeed + 0.8f);
    EXPECT_EQ(thrown->CurrentMana(), 0);

    // One that the round's end cuts short is not owed to him.
    thrown->SetCurrentMana(thrown->ManaPool);
    // The mana is spent but the throw not yet caught when he dies. In the next round his first hit
    // must have plain attack power again.
    ASSERT_TRUE(RunUntil([&] { return !thrown->IsManaFull; }));
    Kill(thrown);
    NextRound();
    Dummy(victim);
    Start();
    ASSERT_TRUE(RunUntil([&] { return victim->IsInjured(); }));
    EXPECT_FLOAT_EQ(Lost(victim), thrown->attackPower);
}

TEST_F(SuperHeadTest, ChaosonLooksPastASuperHeadForHisPuppet) {
    const auto chaoson = Ally(510, 4, 2);
    // Closer than the puppet and still not taken, because 500 is a leader.
    const auto leader = Dummy(Enemy(500, 4, 1));
    const auto puppet = Dummy(Enemy(100, 3, 4));
    chaoson->SetCurrentMana(chaoson->ManaPool);
    Start();
    ASSERT_TRUE(RunUntil([&] { return !puppet->IsEnemy; }, 6));
    EXPECT_TRUE(leader->IsEnemy);
    // The change of sides lasts for one fight only.
    NextRound();
    EXPECT_TRUE(puppet->IsEnemy);
}

TEST_F(SuperHeadTest, BarbaronSpeedsUpTheCellsBesideHis) {
    const auto barbaron = Ally(511, 2, 2);
    const auto beside = Ally(100, 3, 2);
    const auto diagonal = Ally(100, 3, 3);
    // Shares an edge with his cell like the one that gains speed, so only the flag below can keep
    // the effect from it.
    const auto withoutSpeed = Ally(100, 2, 1);
    withoutSpeed->HasOfficialAttackSpeed = false;
    Dummy(Enemy(100, 4, 2));
    Start();
    // Read right after Start, without running the world: the speed is given as the fight begins.
    EXPECT_FLOAT_EQ(beside->AttackSpeed(), beside->OriginAttackSpeed * (1 + barbaron->SpecialStat));
    EXPECT_FALSE(diagonal->HasEffects() || withoutSpeed->HasEffects());
    EXPECT_TRUE(RunUntil([&] { return barbaron->isInAttackAction; }));
}

TEST_F(SuperHeadTest, ShieldronsGuardOutlastsAStun) {
    const auto shieldron = Ally(512, 4, 2);
    const auto foe = Dummy(Enemy(100, 4, 2));
    Start();
    ASSERT_TRUE(RunUntil([&] { return shieldron->IsInvincible; }));
    shieldron->Stun(0.3f);
    // Although he was stunned, the guard must still hold after the whole of SpecialStat has
    // passed, and then drop within another 0.5.
    World::Run(shieldron->SpecialStat);
    shieldron->DecreaseHealth(foe, 100);
    EXPECT_TRUE(shieldron->isInSkillAction);
    EXPECT_FALSE(shieldron->IsInjured());
    EXPECT_TRUE(RunUntil([&] { return !shieldron->IsInvincible; }, 0.5f));
}

TEST_F(SuperHeadTest, SacronEatsTheLowestMergeLevelAndEachSoulAddsUp) {
    const auto sacron = Ally(513, 1, 2);
    // The first number in the braces is the merge level, so this head is level 2 and the other one
    // level 1.
    const auto high = Dummy(Ally(100, 1, 1, {2, 1, 1}));
    const auto low = Dummy(Ally(100, 1, 4));
    Dummy(Enemy(100, 1, 1));
    Start();
    // Low enough that the heal of 0.3 of his full health fits in whole.
    sacron->HP = 10;
    Cast(sacron);
    FinishSkill(sacron);
    EXPECT_TRUE(low->IsDead && !high->IsDead);
    EXPECT_FLOAT_EQ(sacron->HP, 10 + sacron->OriginHP * 0.3f);
    Cast(sacron);
    FinishSkill(sacron);
    // Souls add up and do not compound: with a SpecialStat of 0.1, two of them give 1.2 times the
    // origin, not 1.21. The second meal was the level 2 head, so no target is left.
    EXPECT_FLOAT_EQ(sacron->attackPower, sacron->OriginAttackPower * (1 + 2 * sacron->SpecialStat));
    EXPECT_FALSE(sacron->CheckHasSkillTarget());
}

TEST_F(SuperHeadTest, CaptonLandsTheBestOfTheDistantEnemiesAtHisFeet) {
    const auto capton = Ally(514, 4, 2);
    const auto leader = Dummy(Enemy(500, 4, 2));
    Dummy(Enemy(100, 3, 1));
    const auto prize = Enemy(100, 1, 4, {3, 1, 1});
    EXPECT_EQ(capton->FindSkillTarget(), leader);
    // Brings the leader within 3 of him. No longer distant, the leader gives way to the best of
    // the others, the level 3 head in the far corner.
    leader->NavMeshWarp(capton->Position() + Vec3(0, 0, -3));
    Start();
    Cast(capton);
    FinishSkill(capton);
    // The catch may still be in the air when the skill ends. It has to come down to height 0.
    World::Run(0.6f);
    EXPECT_TRUE(prize->isInStun);
    EXPECT_NEAR(capton->DistanceTo(*prize), 2.5f, 0.4f);
    EXPECT_EQ(prize->Position().y, 0);
}

// Even the highest merge level, listed first, is not the catch while a leader stands as near.
TEST_F(SuperHeadTest, CaptonHooksALeaderOverAnyMergeLevelAtEveryCast) {
    const auto capton = Ally(514, 4, 2);
    const auto merged = Enemy(100, 4, 1, {LifeObjectBase::MaxMergeLevel + 1, 1, 1});
    const auto leader = Enemy(500, 4, 3);
    // Both stand 3 away from him, on opposite sides, so distance cannot settle the choice.
    merged->NavMeshWarp(capton->Position() + Vec3(0, 0, -3));
    leader->NavMeshWarp(capton->Position() + Vec3(0, 0, 3));
    Start();
    // Nobody may die during three casts, or the choice would change between them.
    for (const auto& unit : SpawnManager::LifeObjectList) unit->StartInvincible();
    for (int cast = 0; cast < 3; ++cast) {
        Cast(capton);
        EXPECT_EQ(capton->FindSkillTarget(), leader) << "cast " << cast;
        FinishSkill(capton);
        EXPECT_TRUE(leader->isInStun && !merged->isInStun) << "cast " << cast;
    }
}

TEST_F(SuperHeadTest, BearonsRageKeepsHisSideInTheFightUntilItBurnsOut) {
    // He is the only head of his side and faces a level 8 foe, so the fight would be lost at his
    // death without the summoned 516.
    const auto bearon = Ally(515, 4, 2, {1, 2, 7});
    const auto foe = Enemy(100, 4, 2, {8, 1, 1});
    Start();
    ASSERT_TRUE(RunUntil([&] { return bearon->IsDead; }));
    const auto rage = Summoned(516);
    ASSERT_TRUE(rage);
    const float lostBefore = Lost(foe);
    // Stops 0.3 short of the rage's end. Until then the foe keeps losing health, and the loss
    // follows within 1.2.
    World::Run(bearon->SpecialStat - 0.3f);
    EXPECT_FALSE(Won());
    EXPECT_GT(Lost(foe), lostBefore);
    EXPECT_EQ(RunToEnd(1.2f), false);
    NextRound();
    EXPECT_FALSE(Summoned(516));
}

TEST_F(SuperHeadTest, LightonsBoltHitsEveryEnemyOnceNearestFirst) {
    const auto lighton = Ally(517, 1, 2);
    // Placed before the near one, so the order of placing cannot explain that the near one is hit
    // first.
    const auto far = Dummy(Enemy(100, 1, 4));
    const auto near = Dummy(Enemy(100, 4, 2));
    Start();
    Cast(lighton);
    ASSERT_TRUE(RunUntil([&] { return near->IsInjured(); }));
    EXPECT_FALSE(far->IsInjured());
    FinishSkill(lighton);
    // Exactly one bolt's worth each: a second hit on either would double its loss.
    for (const auto& unit : {near, far}) EXPECT_NEAR(Lost(unit), lighton->attackPower * lighton->SpecialStat, 0.01f);
}

// The parameter is the index of the head whose skill is cut short.
class InterruptedSkillTest : public SuperHeadTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedSkillTest, LeavesNothingBehindForTheNextRound) {
    const auto head = Ally(GetParam(), 4, 2);
    const auto comrade = Ally(100, 1, 1);
    const auto foe = Enemy(100, 4, 2);
    // One cut soon after the skill begins and one further in, so that different stages of it are
    // interrupted.
    for (const float cutAfter : {0.1f, 0.55f}) {
        // The dummies are made anew for each round.
        Dummy(comrade);
        Dummy(foe);
        Start();
        Cast(head);
        World::Run(cutAfter);
        NextRound();
        for (const auto& unit : {head, comrade, foe}) {
            EXPECT_TRUE(unit->IsTouchable() && unit->IsInAttackMode && unit->Model->model->IsShown());
            EXPECT_FALSE(unit->HasEffects() || unit->IsInvincible || unit->isInSkillAction || unit->isInStun);
            // Every unit, the thrown or moved ones included, must stand on its own cell again.
            EXPECT_LT(glm::distance(unit->Position(), unit->Panel->object->Position()), 0.1f);
        }
        // Only the three placed units remain: nothing summoned, such as Boomon's bomb, may survive
        // the round.
        EXPECT_EQ(SpawnManager::LifeObjectList.size(), 3u);
    }
    // After two cut skills the head must still be able to fight.
    Dummy(comrade);
    Dummy(foe);
    Start();
    EXPECT_TRUE(RunUntil([&] { return foe->IsInjured(); }));
}

INSTANTIATE_TEST_SUITE_P(SuperHeads, InterruptedSkillTest,
                         testing::Values(502, 503, 507, 508, 510, 512, 513, 514, 517));

}  // namespace
}  // namespace game
