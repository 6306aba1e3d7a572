// The rule that each ordinary head adds to its kind, on its real content.
#include <set>

#include "game/battle/FightTest.h"
#include "game/battle/stage/board/PanelManager.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/battle/units/projectiles/BulletPoolManager.h"

namespace game {
namespace {

class OrdinaryHeadTest : public FightTest {
protected:
    static Unit Target(int x = 4, int y = 2) { return Dummy(Enemy(100, x, y)); }
    // Cannot act, but burns and is pushed.
    static Unit StunnedTarget(int x, int y) {
        const Unit unit = Enemy(100, x, y);
        // Current and original health are raised together, so the unit does not count as injured
        // before the first hit.
        unit->HP = unit->OriginHP = 10000;
        unit->SetMovementSpeed(0);
        unit->Stun(100);
        return unit;
    }
    // What the next frame that harms the unit takes from it.
    static float NextHarm(Unit unit) {
        // The health is compared with its value at the call, so blows that land in the same frame
        // are added up: two of 50 give 100. If nothing harms the unit before RunUntil gives up,
        // the result is not positive and the comparison fails.
        const float before = unit->HP;
        RunUntil([&] { return unit->HP < before; });
        return before - unit->HP;
    }
    // The harm has no attacker and is far greater than the health of the units used here.
    static void Kill(Unit unit) { unit->DecreaseHealth(nullptr, 1e9f); }
};

TEST_F(OrdinaryHeadTest, AnAttackHitsAsOftenAsTheHeadPromises) {
    // Pairs a head's index with its number of hits, which NextHarm sees as a multiple of
    // OriginAttackPower. Heads listed with 2 must do double harm within one frame.
    const std::pair<int, float> hitsByHead[] = {{104, 1}, {106, 1}, {107, 2}, {203, 1}, {204, 1}, {205, 2}, {206, 1},
                                                {207, 2}, {208, 1}, {300, 1}, {303, 2}, {307, 1}, {308, 1}, {310, 1}};
    for (const auto& [index, hits] : hitsByHead) {
        const Unit head = Ally(index, 4, 2);
        const Unit target = Target();
        Start();
        EXPECT_NEAR(NextHarm(target), hits * head->OriginAttackPower, 0.01f) << "head " << index;
        // Ends the round and then empties both sides, so that the next head meets its target
        // alone.
        NextRound();
        for (const bool isEnemy : {false, true}) SpawnManager::GetSpawnManager(isEnemy)->Clear();
    }
}

TEST_F(OrdinaryHeadTest, TheBoxerEvadesByChanceAndKeepsItsShield) {
    const Unit boxer = Dummy(Ally(106, 4, 2));
    Target();
    Start();
    for (int hit = 0; hit < 400; ++hit) boxer->DecreaseHealth(nullptr, 1);
    // Each hit takes 1, so the loss divided by 400 is the share of hits that got through. Chance
    // spreads that share by at most 0.025 (the root of 0.25 / 400), so a tolerance of 0.07 is
    // nearly three times the spread.
    EXPECT_NEAR(Lost(boxer) / 400, 1 - boxer->SpecialStat, 0.07f);

    // With a chance of 1 each hit is evaded. The 50 would break a shield of 5, so an untouched
    // shield shows that evasion is settled before the shield is used.
    boxer->SpecialStat = 1;
    boxer->IncreaseShield(5);
    boxer->DecreaseHealth(nullptr, 50);
    EXPECT_EQ(boxer->Shield(), 5);
}

TEST_F(OrdinaryHeadTest, TheThiefRobsASuperHeadThatHasAWholeMana) {
    Ally(107, 4, 2)->SpecialStat = 5;
    const Unit leader = Dummy(Enemy(500, 4, 2));
    Start();
    // Below one whole mana nothing is taken, so 0.5 stays. From 3 the thief takes its full
    // SpecialStat of 5, and the mana goes below zero to -2.
    for (const auto& [before, after] : {std::pair{0.5f, 0.5f}, {3.0f, -2.0f}}) {
        leader->SetCurrentMana(before);
        NextHarm(leader);
        EXPECT_EQ(leader->CurrentMana(), after);
    }
}

TEST_F(OrdinaryHeadTest, TheHandgunPushesAndThePanStuns) {
    const Unit gunner = Ally(207, 4, 1);
    Ally(303, 4, 4)->SpecialStat = 1.1f;
    // This target has no movement speed, so it cannot walk back and hide how far it was pushed.
    const Unit pushed = StunnedTarget(4, 1);
    const Unit stunned = Target(4, 4);
    Start();
    EXPECT_TRUE(RunUntil([&] { return stunned->isInStun; }));
    RunUntil([&] { return pushed->IsInjured(); });
    // A push takes time to play out, so the place is read a little after the hit, and 0.7 of the
    // gunner's SpecialStat is enough.
    World::Run(0.8f);
    EXPECT_GT(pushed->Position().x, 4.5f + gunner->SpecialStat * 0.7f);
}

TEST_F(OrdinaryHeadTest, TheBallBouncesFromEnemyToEnemy) {
    Ally(202, 4, 2);
    // The targets stand in neighbouring cells, close enough for the ball to pass from one to the
    // next; all three must be hurt within 5 seconds.
    const UnitList targets{Target(4, 2), Target(4, 3), Target(3, 3)};
    Start();
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(targets, [](Unit unit) { return unit->IsInjured(); }); }, 5));
}

// Covers several ways to pay too much: the time before the fight, the enemy's ghost, and time
// carried from one fight into the next. The gold rises by a whole 4 although SpecialStat is 2.9.
TEST_F(OrdinaryHeadTest, TheGhostPaysOnlyThePlayerAndOnlyDuringAFight) {
    for (const Unit& ghost : {Ally(204, 1, 1), Enemy(204, 1, 1)}) {
        ghost->SpecialStat = 2.9f;
        ghost->IsGhost = true;
    }
    const int gold = GameManager::instance->InGameGold;
    World::Run(6);
    Start();
    World::Run(14);
    NextRound();
    Start();
    World::Run(4);
    EXPECT_EQ(GameManager::instance->InGameGold, gold + 4);
}

TEST_F(OrdinaryHeadTest, TheJavelinIsGoneUntilTheNextRound) {
    const Unit thrower = Ally(205, 4, 2);
    // Keeps the player's side alive while the thrower is dead, so the fight lasts until the
    // revival.
    Dummy(Ally(100, 1, 4));
    const Unit target = Target();
    Start();
    NextHarm(target);
    // Without the javelin, attack power drops to a hundredth. Two such hits in one frame make 0.02
    // of the original, just under the limit of 0.021.
    EXPECT_LT(NextHarm(target), thrower->OriginAttackPower * 0.021f);
    EXPECT_LT(thrower->DistanceTo(*target), 2.6f);

    Kill(thrower);
    thrower->InGameRevive(1);
    // Revival within the same fight must not hand the javelin back; that waits for the next round.
    EXPECT_FLOAT_EQ(thrower->attackPower, thrower->OriginAttackPower * 0.01f);

    NextRound();
    // The target is made a dummy again for the new round before the full double hit is measured.
    Dummy(target);
    Start();
    EXPECT_NEAR(NextHarm(target), 2 * thrower->OriginAttackPower, 0.01f);
}

// The brick with the higher merge level takes in the health of the other, which then counts as
// dead and is barred from revival. When the big one falls, that bar is lifted, and the next round
// gives both their own health again.
TEST_F(OrdinaryHeadTest, BricksCombineIntoTheHighestAndScatterWhenItFalls) {
    const Unit small = Ally(206, 4, 1, {.merge = 2});
    const Unit big = Ally(206, 1, 3, {.merge = 3});
    const float total = small->OriginHP + big->OriginHP;
    // Stays alive after both bricks are down, so that the fight does not end before the scattering
    // is checked.
    Dummy(Ally(100, 1, 1));
    Target();
    Start();
    World::Run(2.1f);
    EXPECT_TRUE(small->IsDead && small->NoRevive && big->IsTouchable());
    EXPECT_FLOAT_EQ(big->HP, total);
    EXPECT_NEAR(big->Model->model->LocalScale().x, 1.8f, 0.01f);

    Kill(big);
    World::Run(0.6f);
    EXPECT_TRUE(small->IsDead && !small->NoRevive);
    NextRound();
    EXPECT_FLOAT_EQ(small->HP + big->HP, total);
}

TEST_F(OrdinaryHeadTest, CombinedBricksDoNotKeepTheHealthCellsBonus) {
    const Unit main = Ally(206, 2, 2);
    Ally(206, 3, 3);
    Target();
    const float health = main->OriginHP;
    const auto board = SpawnManager::GetSpawnManager(false)->panelManager;
    board->AddPanelBuff({2, 2}, PanelBuffStatus::Health);
    // Two rounds are needed, because a bonus left in OriginHP would make the second round start
    // from a higher value.
    for (int round = 0; round < 2; ++round) {
        board->ActivatePanelBuff();
        Start();
        World::Run(2.1f);
        // The main brick stands on the health cell and brings 1.3 times its health, the other
        // brings 1 times the same amount: 2.3 together.
        EXPECT_NEAR(main->HP, 2.3f * health, 0.01f);
        NextRound();
        EXPECT_NEAR(main->OriginHP, health, 0.01f);
    }
}

TEST_F(OrdinaryHeadTest, TheOilDrumShieldsALeaderWhoseManaTheZealotsFeed) {
    const Unit drum = Ally(307, 1, 1);
    const Unit leader = Ally(500, 4, 2);
    const Unit zealot = Dummy(Ally(208, 1, 3));
    Dummy(Ally(208, 1, 4));
    const Unit target = Target();
    Start();
    // The leader is the one that strikes the target, since the zealots are dummies. By its first
    // hit the drum has died and both zealots have given mana.
    NextHarm(target);
    EXPECT_TRUE(drum->IsDead);
    EXPECT_FLOAT_EQ(leader->Shield(), drum->OriginHP);
    // Two zealots add SpecialStat each; the 1 is on top of their share.
    EXPECT_FLOAT_EQ(leader->CurrentMana(), 1 + 2 * zealot->SpecialStat);

    // The drum comes back with half its health and dies again, adding that half to the shield: 1 +
    // 0.5 = 1.5 times its OriginHP.
    drum->InGameRevive(0.5f);
    World::Run(1.1f);
    EXPECT_TRUE(drum->IsDead);
    EXPECT_FLOAT_EQ(leader->Shield(), 1.5f * drum->OriginHP);
}

TEST_F(OrdinaryHeadTest, AVolleyHasAsManyMissilesAsTheWholePartOfItsStat) {
    const Unit launcher = Ally(301, 4, 2);
    Target();
    Start();
    // Covers a stat below one, which must fire nothing, as well as fractions and whole numbers:
    // 0.5 gives 0, 1.5 gives 1 and 2.0 gives 2.
    for (const float stat : {0.5f, 1.5f, 2.0f, 5.0f, 7.0f}) {
        launcher->SpecialStat = stat;
        RunUntil([&] { return launcher->isInAttackAction; });
        std::set<const Object*> missiles;
        // The condition also does the counting. It looks at the shown bullets in each frame of the
        // attack, and the set keeps a missile seen in several frames from counting twice.
        RunUntil([&] {
            for (const auto& bullet : BulletPoolManager::instance->object->Children()) {
                if (bullet->IsShown()) missiles.insert(bullet.Get());
            }
            return !launcher->isInAttackAction;
        });
        EXPECT_EQ(std::ssize(missiles), static_cast<int>(stat));
        // Takes back missiles still in flight, which would otherwise be counted with the next
        // volley.
        BulletPoolManager::instance->DisablePoolObject();
    }
}

TEST_F(OrdinaryHeadTest, SupportersPassOverAlliesThatTheyCannotHelp) {
    const Unit mechanic = Ally(304, 2, 2);
    const Unit medic = Ally(305, 2, 3);
    const Unit band = Ally(200, 4, 1);
    const Unit shield = Dummy(Ally(102, 3, 2));
    const Unit fighter = Dummy(Ally(100, 4, 4));
    Target();
    Start();
    // The loss is one and a half times the medic's SpecialStat, so healing in portions of that
    // size would overshoot if it did not stop at OriginHP.
    fighter->HP -= 1.5f * medic->SpecialStat;
    EXPECT_TRUE(RunUntil([&] { return fighter->CountBuffs(attackPowerBuffName) == 5; }));
    EXPECT_FLOAT_EQ(fighter->attackPower, fighter->OriginAttackPower + 5 * mechanic->SpecialStat);
    // The mechanic's bonus piles up to five, while the band's counts once however long the fight
    // has lasted.
    EXPECT_FLOAT_EQ(fighter->AttackSpeed(), fighter->OriginAttackSpeed * (1 + band->SpecialStat));
    EXPECT_EQ(fighter->HP, fighter->OriginHP);
    // The shield bearer has allies nearby that give buffs, yet it must end up with none, as it is
    // one they pass over.
    EXPECT_FALSE(shield->HasEffects());
}

TEST_F(OrdinaryHeadTest, OneBreathBurnsEveryoneFourTimesEvenAfterTheDragonsDeath) {
    const Unit dragon = Ally(306, 4, 2);
    // Without this ally, killing the dragon would leave the player's side empty and could end the
    // fight before the burning is over.
    Dummy(Ally(100, 1, 4));
    const Unit front = StunnedTarget(4, 2);
    const Unit beside = StunnedTarget(4, 3);
    Start();
    // Waits for the first burn and kills the dragon right after it, so the remaining burns have to
    // come without their source. Both targets must still lose four times its attack power.
    NextHarm(front);
    Kill(dragon);
    World::Run(5);
    for (const Unit& burnt : {front, beside}) EXPECT_NEAR(Lost(burnt), 4 * dragon->attackPower, 0.01f);
}

TEST_F(OrdinaryHeadTest, TheBeamGrowsUntilAStunOrATurncoatBreaksIt) {
    const Unit eye = Ally(309, 4, 2);
    eye->SpecialStat = 0.5f;
    const Unit first = Target(4, 2);
    const Unit second = Target(4, 4);
    Start();
    // With a SpecialStat of 0.5 the harm grows by half the attack power per hit: 1, 1.5, then 2
    // times. After the stun the count starts again at 1.
    for (const float factor : {1.0f, 1.5f, 2.0f}) EXPECT_NEAR(NextHarm(first), factor * eye->attackPower, 0.01f);
    eye->Stun(0.5f);
    EXPECT_NEAR(NextHarm(first), eye->attackPower, 0.01f);

    const float lost = Lost(first);
    // The first target joins the player's side. The beam must go over to the second at its
    // starting strength and stop harming the first.
    first->ChangeTeam(false);
    EXPECT_NEAR(NextHarm(second), eye->attackPower, 0.01f);
    EXPECT_EQ(Lost(first), lost);
}

// Before the fight the bonus follows the number of living rangers: none with four, given with
// five, lost with six, and back when the sixth dies. During the fight it stays with the survivors
// when one falls, and the fallen one has it again once revived.
TEST_F(OrdinaryHeadTest, ExactlyFiveRangersTransform) {
    UnitList team;
    // A share of 0 means no bonus at all and 1 the full one, in which attack speed is multiplied
    // by 1 + 1 / 2 = 1.5.
    const auto expectBonus = [&](float share) {
        for (const Unit& unit : team) {
            EXPECT_FLOAT_EQ(unit->attackPower, unit->OriginAttackPower * (1 + share * unit->SpecialStat));
            EXPECT_FLOAT_EQ(unit->AttackSpeed(), unit->OriginAttackSpeed * (1 + share / 2));
        }
    };
    for (int y = 1; y <= 4; ++y) team.push_back(Ally(310, 1, y));
    expectBonus(0);
    team.push_back(Ally(310, 2, 1));
    expectBonus(1);
    // Setting the stats anew works them out from the start; the bonus must neither get lost in
    // this nor be added a second time.
    team[0]->SetStat(HeadOf(310), 3, 1, Region::None, false);
    expectBonus(1);

    const Unit sixth = Ally(310, 2, 2);
    expectBonus(0);
    sixth->DeadObject(true);
    expectBonus(1);

    Target();
    Start();
    // The list is what expectBonus checks, so the dead ranger is taken out of it and put back
    // after the revival. The copy is made first, as pop_back removes the entry.
    const Unit fallen = team.back();
    Kill(fallen);
    team.pop_back();
    expectBonus(1);
    fallen->InGameRevive(1);
    team.push_back(fallen);
    expectBonus(1);
    NextRound();
    expectBonus(1);
}

}  // namespace
}  // namespace game
