// The rules that every unit follows, and those of the kinds.
#include "engine/physics/Collider.h"
#include "game/battle/FightTest.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/effects/JobManager.h"

namespace game {
namespace {

// Plays short fights on a simulated battlefield and checks what each unit loses, gains or does. A
// test places units by column and row, passes those that serve as mere targets to Dummy, starts
// the fight, then runs the world for a fixed span or until a condition holds. Damage is read back
// as lost health and mostly compared with the attacker's power, so a blow too many or too few
// shows. Placement has to come before Start, because until then units neither lose health nor find
// enemies. Where the death of a tested unit would leave its side empty, bystanders keep the round
// open.
class UnitTest : public FightTest {
protected:
    // Borrows the numbers of head 100 and swaps in the prefab, range and special stat, so a test
    // of one kind does not depend on which heads of the table use it.
    static Head Built(const char* kind, float range, float specialStat = 0) {
        Head head = HeadOf(100);
        head.PrefabLifeObject = Template(kind);
        head.AttackRange = range;
        head.SpecialStat = specialStat;
        return head;
    }
    // The result is null when the unit has no child of that name, which is how the shield test
    // sees that nothing is attached.
    static Ref<Object> ParticleOn(Unit unit, const char* name) { return unit->TransformDisableOnDead->FindChild(name); }

    // A bystander on each side, out of everybody's way, so that no death ends the fight.
    void StartWithBystanders() {
        // A ghost is passed over as a target, yet its side still has somebody standing. Both take
        // column 1, row 4, so tests leave that cell free. This helper calls Start itself, so the
        // tested units are placed before it.
        Dummy(Ally(100, 1, 4))->IsGhost = true;
        Dummy(Enemy(100, 1, 4))->IsGhost = true;
        Start();
    }
};

TEST_F(UnitTest, ARegionRaisesOneStatAndTheLeadersBuffTwo) {
    const Head head = HeadOf(100);
    const Unit unit = Ally(100, 1, 1, {.merge = 2});
    SpawnManager::GetSpawnManager(false)->KingHeadBuff = 1.2f;
    const std::pair<Region, Vec3> bonuses[] = {{Region::None, {1, 1, 1}},
                                               {Region::Green, {1.12f, 1, 1}},
                                               {Region::Red, {1, 1.1f, 1}},
                                               {Region::Blue, {1, 1, 1.08f}}};
    for (const auto& [region, bonus] : bonuses) {
        // The same unit gets all four regions in turn, so SetStat has to work from the head and
        // not from the unit's present values, or Green's 1.12 would linger in Red's health. For
        // Red, health is 2 * 1.2 = 2.4 times the head's, attack 2 * 1.2 * 1.1 = 2.64 times, and
        // attack speed is unchanged, since neither the merge nor the leader's buff touches it.
        unit->SetStat(head, 1, 1, region, false);
        EXPECT_FLOAT_EQ(unit->HP, head.HP * 2 * 1.2f * bonus.x);
        EXPECT_FLOAT_EQ(unit->attackPower, head.AttackPower * 2 * 1.2f * bonus.y);
        EXPECT_FLOAT_EQ(unit->AttackSpeed(), head.AttackSpeed * bonus.z);
    }
}

TEST_F(UnitTest, AHitPassesThroughTheShieldIntoHealth) {
    const Unit unit = Dummy(Ally(100, 1, 1), 100);
    unit->DecreaseHealth(nullptr, 50);
    EXPECT_EQ(unit->HP, 100) << "hurt during placement";
    StartWithBystanders();

    // Each hit meets a fresh shield of 30 and 100 health. A hit of 20 leaves 10 of the shield, 30
    // uses it up exactly, and 50 sends the remaining 20 on to health. SetShield replaces the old
    // value: were the 10 left from the first hit added, the second would not end at 0.
    const struct { float damage, shield, health; } hits[] = {{20, 10, 100}, {30, 0, 100}, {50, 0, 80}};
    for (const auto& hit : hits) {
        unit->SetShield(30);
        unit->DecreaseHealth(nullptr, hit.damage);
        EXPECT_EQ(unit->Shield(), hit.shield);
        EXPECT_EQ(unit->HP, hit.health);
        EXPECT_EQ(!!ParticleOn(unit, "Shield"), hit.shield > 0);
    }
    // Health stands at 80 here, so healing 50 must stop at the full 100. The one check at the end
    // covers both this cap and the invincibility.
    unit->IncreaseHealth(nullptr, 50);
    unit->StartInvincible();
    unit->DecreaseHealth(nullptr, 500);
    EXPECT_EQ(unit->HP, 100);
}

TEST_F(UnitTest, TargetsTheNearestEnemyThatCanBeTouchedAndSeen) {
    const Unit seeker = Dummy(Ally(100, 4, 2));
    const Unit nearest = Dummy(Enemy(100, 4, 2));
    const Unit tied = Dummy(Enemy(100, 4, 3));
    // Rows 1 and 3 are equally far from the seeker's row 2, and the tie goes to the unit that was
    // placed first.
    const Unit tiedLater = Dummy(Enemy(100, 4, 1));
    const Unit farthest = Dummy(Enemy(100, 1, 2));
    EXPECT_FALSE(seeker->FindClosestEnemy()) << "during placement";
    Start();

    EXPECT_EQ(seeker->FindClosestEnemy(), nearest);
    nearest->EnableGhost();
    EXPECT_EQ(seeker->FindClosestEnemy(), tied);
    tied->StartUnTouchable(true);
    tiedLater->DeadObject(true);
    EXPECT_EQ(seeker->FindClosestEnemy(), farthest);
}

TEST_F(UnitTest, StrikesAtItsAttackSpeedExceptWhileStunned) {
    const Unit fighter = Ally(100, 4, 2);
    const Unit victim = Dummy(Enemy(100, 4, 2));
    fighter->SetAttackSpeed(4);
    Start();
    ASSERT_TRUE(RunUntil([&] { return victim->IsInjured(); }));
    // Four blows a second for 5 seconds make 20. Dividing the loss by the attack power counts the
    // blows, among them those from before this span, which the tolerance of 2 allows for.
    World::Run(5);
    EXPECT_NEAR(Lost(victim) / fighter->attackPower, 20, 2);

    // The first stun alone would last until second 3. The second comes at second 1 and ends at
    // second 2, so nothing lands up to 1.9, and by 2.4 a blow has had time to fall at four a
    // second.
    fighter->Stun(3);
    World::Run(1);
    fighter->Stun(1);
    const float before = victim->HP;
    World::Run(0.9f);
    EXPECT_EQ(victim->HP, before);
    World::Run(0.5f);
    EXPECT_LT(victim->HP, before) << "the later, shorter stun replaces the first";
}

TEST_F(UnitTest, KalonsSlamTakesThePlaceOfABlowAtFullManaAndSparesAllies) {
    const Unit kalon = Ally(500, 4, 2);
    const Unit comrade = Dummy(Ally(100, 4, 4));
    const Unit target = Dummy(Enemy(100, 4, 2));
    const Unit beside = Dummy(Enemy(100, 4, 3));
    const Unit behind = Dummy(Enemy(100, 1, 2));
    Start();
    ASSERT_TRUE(RunUntil([&] { return kalon->IsManaFull; }));
    // The comrade is brought close only once the mana is full, so that it stands beside Kalon when
    // the slam falls.
    comrade->NavMeshWarp(kalon->Position() - Vec3(2.5f, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return beside->IsInjured(); }));

    EXPECT_FLOAT_EQ(Lost(beside), kalon->attackPower * kalon->SpecialStat);
    // The target takes ManaPool ordinary blows while the mana fills, then the slam worth
    // SpecialStat blows. A slam that came on top of a blow would add one more attackPower.
    EXPECT_FLOAT_EQ(Lost(target), kalon->attackPower * (kalon->ManaPool + kalon->SpecialStat));
    EXPECT_EQ(Lost(comrade) + Lost(behind) + kalon->CurrentMana(), 0);
}

TEST_F(UnitTest, AShieldBearerBashesEachTargetOnce) {
    const Unit bearer = Ally(102, 4, 2);
    const Unit first = Dummy(Enemy(100, 4, 2));
    const Unit second = Dummy(Enemy(100, 3, 2));
    Start();
    // Ten seconds leave room for many blows, so a loss of exactly one attackPower means that the
    // bearer did not strike the same target again. Its death then frees the bearer to walk to the
    // next.
    World::Run(10);
    EXPECT_EQ(Lost(first), bearer->attackPower);
    first->DeadObject(false);
    World::Run(10);
    EXPECT_EQ(Lost(second), bearer->attackPower);
}

TEST_F(UnitTest, ABombHitsEveryoneNearOnceAndDies) {
    const Unit bomb = Spawn(false, Built("units/kinds/bomb", 1.4f), 4, 2, {});
    const Unit victims[] = {Dummy(Enemy(100, 4, 2)), Dummy(Enemy(100, 4, 3))};
    StartWithBystanders();
    // The bomb is the one fighting ally and dies by its own blow. The loss of each victim is
    // compared exactly, so a second hit on either would fail.
    ASSERT_TRUE(RunUntil([&] { return bomb->IsDead; }));
    for (const Unit& victim : victims) EXPECT_EQ(Lost(victim), bomb->attackPower);
}

TEST_F(UnitTest, BandAurasStackAndEndWithTheirBand) {
    const Head band = Built("units/kinds/band", 4, 0.3f);
    const Unit listener = Dummy(Ally(100, 3, 2));
    const Unit bearer = Dummy(Ally(102, 4, 1));
    const Unit bands[] = {Dummy(Spawn(false, band, 3, 1, {})), Dummy(Spawn(false, band, 2, 2, {})),
                          Dummy(Spawn(false, band, 4, 2, {}))};
    StartWithBystanders();
    // The short run lets the auras notice a move, a change of side or a death before the speed is
    // read.
    const auto boost = [&] {
        World::Run(0.1f);
        return listener->AttackSpeed() / listener->OriginAttackSpeed;
    };
    // Each band adds 0.3 of the original speed, so three give 1 + 3 * 0.3 = 1.9. The bands then
    // drop out one at a time in three different ways: out of range, over to the other team, and
    // dead. Each must take away just its own 0.3.
    EXPECT_FLOAT_EQ(boost(), 1.9f);
    EXPECT_FALSE(bearer->HasEffects());
    bands[0]->NavMeshWarp({10, 0, 0});
    EXPECT_FLOAT_EQ(boost(), 1.6f);
    bands[1]->ChangeTeam(true);
    EXPECT_FLOAT_EQ(boost(), 1.3f);
    bands[2]->DeadObject(false);
    EXPECT_FLOAT_EQ(boost(), 1);
}

// The shield bearer has no attack speed of its own for the band to raise; the other attack-speed sources still may.
TEST_F(UnitTest, ABandTakesBackOnlyWhatItsAuraGave) {
    const Unit band = Dummy(Spawn(false, Built("units/kinds/band", 4, 0.3f), 4, 1, {}));
    const Unit listener = Dummy(Ally(100, 1, 2));
    const Unit bearer = Dummy(Ally(102, 1, 1));
    StartWithBystanders();
    // Each unit brings a buff of 0.5 of its own. Inside the aura the listener reaches 1 + 0.5 +
    // 0.3 = 1.8, while the bearer stays at 1.5. Back home both must read 1.5 with one buff of that
    // name left, so leaving the aura may not take their own buff along.
    for (const auto& [unit, inside] : {std::pair{listener, 1.8f}, {bearer, 1.5f}}) {
        SCOPED_TRACE(unit->Index);
        unit->AddBuff(AttackSpeedBuff(unit, 0.5f));
        const Vec3 home = unit->Position();
        const auto boostAt = [&](Vec3 place) {
            unit->NavMeshWarp(place);
            World::Run(0.1f);
            return unit->AttackSpeed() / unit->OriginAttackSpeed;
        };
        EXPECT_FLOAT_EQ(boostAt(band->Position() + Vec3(0, 0, 1.5f)), inside);
        EXPECT_FLOAT_EQ(boostAt(home), 1.5f);
        EXPECT_EQ(unit->CountBuffs(attackSpeedBuffName), 1);
    }
}

TEST_F(UnitTest, StackedBuffsShareAParticleThatGoesBackOnce) {
    const Unit first = Dummy(Ally(100, 1, 1));
    const Unit second = Dummy(Ally(100, 2, 1));
    StartWithBystanders();
    const Buff buff{.StatusName = "Shield", .IsOverlapBuff = true};
    first->AddBuff(buff);
    first->AddBuff(buff);
    const Ref<Object> particle = ParticleOn(first, "Shield");
    // Two buffs hold the one particle, so the first removal must leave it showing and the second
    // hides it.
    first->RemoveBuff("Shield");
    EXPECT_TRUE(particle->IsShown());
    first->RemoveBuff("Shield");
    EXPECT_FALSE(particle->IsShown());

    second->AddBuff(buff);
    ASSERT_EQ(ParticleOn(second, "Shield"), particle);
    // The particle now belongs to the second unit. Clearing the first unit at its death must not
    // hand the particle back again, or it would vanish from its new owner.
    first->DeadObject(false);
    EXPECT_TRUE(particle->IsShown());
}

TEST_F(UnitTest, ATimedBuffExpiresWithoutAParticleAndIsNotRenewed) {
    const Unit unit = Ally(100, 1, 1);
    int active = 0;
    const Buff buff{.StatusName = "Unseen",
                    .BuffTime = 1,
                    .ActionActivate = [&] { ++active; },
                    .ActionInActivate = [&] { --active; }};
    unit->AddBuff(buff);
    World::Run(0.9f);
    // Added again at 0.9 s, the buff neither activates twice nor starts its second anew. It is
    // gone at 1.1 s, whereas a renewed one would last until 1.9 s.
    unit->AddBuff(buff);
    EXPECT_EQ(active, 1);
    World::Run(0.2f);
    EXPECT_EQ(active, 0);

    unit->AddBuff(buff);
    // With its expiry job cleared, the buff outlives its time. Revive then has to run the
    // deactivation itself.
    JobManager::instance->ClearBuffJobs();
    World::Run(2);
    EXPECT_EQ(active, 1);
    unit->Revive();
    EXPECT_EQ(active, 0);
}

TEST_F(UnitTest, ATickFiresAtOnceAndThenEverySecond) {
    const Unit unit = Ally(100, 1, 1);
    World::Run(0.4f);
    std::vector<double> times;
    // TickCount 3 gives four calls: one as the tick is added and three more, a second apart.
    unit->AddTick({.StatusName = "Burn", .TickCount = 3, .ActionTickEvent = [&] { times.push_back(Time::Now()); }});
    World::Run(6);
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1, 0.04);
    EXPECT_FALSE(unit->HasEffects());
}

TEST_F(UnitTest, ARemovedTickLeavesItsNamesakeRunning) {
    const Unit unit = Ally(100, 1, 1);
    int kept = 0;
    int removed = 0;
    // The count is a reference to the caller's variable, so the captured reference stays good
    // after this lambda has returned, for as long as that variable lives.
    const auto add = [&](int& count) {
        return unit->AddTick(
            {.StatusName = "Burn", .IsOverlapBuff = true, .TickCount = 2, .ActionTickEvent = [&count] { ++count; }});
    };
    add(kept);
    // Both ticks are called Burn, so removal goes by the handle that AddTick returned and not by
    // the name. The removed one has fired its immediate call, hence 1, while the kept one goes on
    // to 1 + 2 = 3.
    unit->RemoveTick(add(removed));
    World::Run(4);
    EXPECT_EQ(std::pair(kept, removed), std::pair(3, 1));
}

TEST_F(UnitTest, AStatusActsOnceAsItComesAndOnceAsItGoes) {
    const Unit unit = Ally(100, 1, 1);
    int depth = 0;
    const Status mark{.statusName = "Mark", .actionActivate = [&] { ++depth; }, .actionInActivate = [&] { --depth; }};
    // Adding the status again while it is present does nothing, and neither does removing it when
    // it is gone. Without the latter rule the depth would end at -1.
    for (int i = 0; i < 2; ++i) unit->AddStatus(mark);
    EXPECT_EQ(depth, 1);
    for (int i = 0; i < 2; ++i) unit->RemoveStatus("Mark");
    EXPECT_EQ(depth, 0);
}

TEST_F(UnitTest, ARevivedUnitStartsCleanAndFightsAgain) {
    const Unit unit = Ally(500, 4, 2);
    const Unit victim = Dummy(Enemy(100, 4, 2));
    StartWithBystanders();
    // Loads the unit with everything a death has to wipe out: stacked speed buffs, a shield, mana
    // and a stun that would otherwise last a minute.
    for (int i = 0; i < 3; ++i) unit->AddBuff(AttackSpeedBuff(unit, 0.5f));
    unit->IncreaseShield(20);
    unit->SetCurrentMana(3);
    unit->Stun(60);
    unit->DeadObject(false);
    World::Run(1);

    unit->InGameRevive(0.5f);
    EXPECT_EQ(unit->HP, unit->OriginHP / 2);
    EXPECT_EQ(unit->AttackSpeed(), unit->OriginAttackSpeed);
    EXPECT_EQ(unit->Shield() + unit->CurrentMana(), 0);
    EXPECT_FALSE(unit->HasEffects());
    EXPECT_TRUE(RunUntil([&] { return victim->IsInjured(); }));
}

TEST_F(UnitTest, AJumperLandsBehindTheEnemyAlsoAfterARoundThatEndedInTheAir) {
    const Unit jumper = Ally(103, 4, 2);
    const Unit victim = Dummy(Enemy(100, 1, 2));
    const Vec3 home = jumper->Position();
    Start();
    // After 0.2 s the jumper is in the air and cannot be targeted. It is the sole ally, so the
    // victim finds nobody. Ending the round at this moment must still bring it back to its own
    // cell, ready to jump again.
    World::Run(0.2f);
    EXPECT_FALSE(victim->FindClosestEnemy());
    NextRound();
    EXPECT_EQ(jumper->Position(), home);

    Dummy(victim);
    Start();
    ASSERT_TRUE(RunUntil([&] { return victim->IsInjured(); }, 3));
    EXPECT_GT(jumper->Position().x, victim->Position().x);
}

TEST_F(UnitTest, APushEndsAtTheEdgeOfTheFloor) {
    const Unit unit = Ally(100, 1, 1);
    unit->AddExplosionForce(unit->Position() + Vec3(1, 2, 0), 50);
    World::Run(3);
    // The blast comes from the side of greater x and pushes the unit the other way, much further
    // than the floor reaches. The expected place is a far point clamped to the floor. Its z is
    // read after the push, so this checks x and the height, not sideways drift.
    EXPECT_EQ(unit->Position(), InsideWorld({-1000, 0, unit->Position().z}));
}

TEST_F(UnitTest, MeleeHeadsWalkRoundTheirOwnFrontLine) {
    const Unit victim = Dummy(Enemy(100, 4, 2));
    UnitList wall;
    for (int y = 1; y <= 4; ++y) wall.push_back(Dummy(Ally(100, 4, y)));
    Ally(100, 2, 2);
    Start();
    // exchange yields the old offset and stores the next, so the four bricks stand at -3, -1, 1
    // and 3 around the victim's row. As obstacles they close the straight way, and the fighter has
    // to walk round them.
    for (float z = -3; const Unit& brick : wall) {
        brick->NavMeshWarp({-2, 0, victim->Position().z + std::exchange(z, z + 2)});
        brick->Obstaclize();
    }
    EXPECT_TRUE(RunUntil([&] { return victim->IsInjured(); }, 15));
}

// The heads whose attack goes through a clip's events would freeze without them, and a blow that covers less than the
// reach would whiff for ever.
TEST_F(UnitTest, EveryHeadsClipsEndAndItsBlowCoversItsReach) {
    for (const Head* head : LocalDataBase::instance->WholeList) {
        SCOPED_TRACE(head->Index);
        const Unit unit = Spawn(false, *head, 2, 2, {});
        // Heads without a hit zone skip this check, and so do those whose damage zone has no
        // sphere.
        if (const auto reach = unit->object->FindChild("TriggerHitZone")) {
            const auto blow = unit->object->FindChild("TriggerDamageZone")->Get<SphereCollider>();
            EXPECT_TRUE(!blow || blow->radius >= reach->Get<SphereCollider>()->radius);
        }
        // The qualified call runs the base class's version even where a kind overrides it, so
        // every head is put through the same clip-driven attack.
        unit->LifeObjectBase::Attack();
        EXPECT_TRUE(RunUntil([&] { return unit->isInAttackAction || unit->IsDead; }, 1));
        // StartAttackAnimation is called at every poll. If such a call restarted a running clip,
        // the attack would not end within the 5 seconds. A unit that dies of its own attack counts
        // as finished too.
        const auto attackEnded = [&] {
            unit->StartAttackAnimation();
            return !unit->isInAttackAction || unit->IsDead;
        };
        EXPECT_TRUE(RunUntil(attackEnded, 5));
        if (head->SkillMana > 0) unit->LifeObjectBase::StartSkillAction();
        EXPECT_TRUE(RunUntil([&] { return !unit->isInSkillAction; }, 15));
        // Empties the side so that the next head finds the same cell free.
        SpawnManager::GetSpawnManager(false)->Clear();
    }
}

// Full boards of the first eight heads, at normal and at double speed.
TEST_F(UnitTest, CrowdedFightsEndWithNobodyLostOrIdle) {
    const std::vector<int> heads{100, 101, 102, 103, 105, 201, 302, 500};
    // Cells 0 to 15 fill one side and 16 to 31 the other, in four columns and four rows. Cell 22,
    // for example, is on the second side at column 3, row 2.
    for (int cell = 0; cell < 32; ++cell)
        Spawn(cell >= 16, HeadOf(Random::Pick(heads)), cell % 4 + 1, cell / 4 % 4 + 1, {});
    // A copy, so that units which leave the manager's list during a fight are still checked after
    // it.
    const UnitList units = SpawnManager::LifeObjectList;

    for (const float speed : {1.0f, 2.0f, 1.0f}) {
        Time::SetScale(speed);
        Start();
        std::vector<float> idle(units.size());
        const auto watch = [&] {
            for (size_t i = 0; i < units.size(); ++i) {
                const LifeObjectBase& unit = *units[i];
                EXPECT_EQ(unit.Position(), InsideWorld(unit.Position()));
                const auto isBeside = [&](const auto& other) {
                    return unit.IsValidEnemy(other) && unit.DistanceTo(other) < 2.2f;
                };
                const bool isBusy = !unit.IsTouchable() || unit.isInAttackAction || unit.isInSkillAction;
                // The clock runs while a unit that could act has a valid enemy within 2.2 and does
                // nothing. It goes back to 0 as soon as the unit is busy or has nobody beside it.
                idle[i] = isBusy || !unit.FindNearest(isBeside) ? 0 : idle[i] + Time::Delta();
                // One attack interval plus 0.7 s is allowed: at 2 blows a second that is 0.5 + 0.7
                // = 1.2 s.
                EXPECT_LT(idle[i], 1 / unit.AttackSpeed() + 0.7f) << "head " << unit.Index;
            }
            // Stopping at the first failure keeps one stuck unit from repeating its message for
            // the rest of the minute.
            return Won().has_value() || HasFailure();
        };
        ASSERT_TRUE(RunUntil(watch, 60));

        NextRound();
        // The same units fight all three rounds, so the fallen too must be back alive, with full
        // health and no mana.
        for (const Unit& unit : units) EXPECT_TRUE(!unit->IsDead && !unit->IsInjured() && unit->CurrentMana() == 0);
    }
}

}  // namespace
}  // namespace game
