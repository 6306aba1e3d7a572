/*
 * Launches projectiles from a fixed line-up of dummies and compares what each unit has lost. A
 * test takes a projectile from the pool by its template name, launches it at a target and runs the
 * world until it is hidden again. Reading the losses also heals the units, so the next shot starts
 * from full health. Several tests launch a projectile that has flown before or was taken back
 * early, to show that nothing of the earlier flight clings to it.
 */
#include "engine/physics/Body.h"
#include "game/battle/FightTest.h"
#include "game/battle/stage/pools/ObjectPoolManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/projectiles/BulletMeteor.h"
#include "game/battle/units/projectiles/BulletPoolManager.h"
#include "game/battle/units/projectiles/BulletThrown.h"

namespace game {
namespace {

// The shooter faces a comrade and, beyond him, `front` and `back`; `beside` stands next to `front`.
class ProjectileTest : public FightTest {
protected:
    // The units are members and therefore exist before this body runs. The move has to come before
    // Start, so that the fight begins with the two standing 2 apart.
    ProjectileTest() {
        beside->NavMeshWarp(front->Position() + Vec3(0, 0, 2));
        Start();
    }

    Ref<BulletBase> Take(const std::string& name) const {
        return BulletBase::Take(Template("projectiles/" + name), shooter->Position() + Up);
    }
    Ref<BulletBase> Fire(const std::string& name, Unit target, float damage = 100) const {
        const auto bullet = Take(name);
        // The flight starts where Take put the projectile, a little above the shooter. The default
        // harm of 100 lets the losses be read as percentages.
        bullet->InitBullet(shooter, target, bullet->Position(), damage);
        return bullet;
    }
    static bool Finish(Ref<BulletBase> bullet) {
        // The result is false if the projectile is still shown after 5 seconds, so a shot that
        // gets stuck fails where this is checked.
        return RunUntil([&] { return !bullet->object->IsShown(); }, 5);
    }
    // What comrade, front, beside and back have lost; they are then healed.
    std::vector<int> Losses() const {
        std::vector<int> losses;
        for (const Unit& unit : {comrade, front, beside, back}) {
            // Rounding comes before the conversion, so a loss of 99.99 counts as 100 and not as
            // 99.
            losses.push_back(ToInt(std::round(Lost(unit))));
            // Makes a call change the units: a second one reports just the harm done since the
            // first.
            unit->HP = unit->OriginHP;
        }
        return losses;
    }

    const Unit shooter = Dummy(Ally(101, 3, 2));
    const Unit comrade = Dummy(Ally(100, 4, 2));
    const Unit front = Dummy(Enemy(100, 4, 2));
    const Unit beside = Dummy(Enemy(100, 4, 3));
    const Unit back = Dummy(Enemy(100, 1, 2));
    const std::vector<int> nothing{0, 0, 0, 0};
};

TEST_F(ProjectileTest, EachKindHarmsWhomItShouldOnEveryFlightAtAnySpeed) {
    // Losses are listed as comrade, front, beside, back. Shots aimed at back tell the kinds apart:
    // a Bolt is stopped by front, while an Arrow passes him and harms its target. The comrade
    // stands in the way and must stay unharmed in all rows.
    const struct {
        const char* name;
        Unit target;
        std::vector<int> losses;
    } shots[] = {
        {"Bolt", back, {0, 100, 0, 0}},    {"Skull", back, {0, 100, 0, 0}},       {"Gunnon2", back, {0, 100, 0, 0}},
        {"Arrow", back, {0, 0, 0, 100}},   {"SniperShot", back, {0, 100, 0, 0}},  {"Bomb", front, {0, 100, 100, 0}},
        {"Missile", back, {0, 0, 0, 100}}, {"Boomerang", beside, {0, 0, 100, 0}}, {"Baseball", front, {0, 80, 90, 100}},
    };
    // The second pass plays the same shots at double speed, where a step covers more ground and
    // must not carry a shot past its target. It also sends projectiles out again that have already
    // flown.
    for (const float speed : {1.0f, 2.0f}) {
        Time::SetScale(speed);
        for (const auto& shot : shots) {
            EXPECT_TRUE(Finish(Fire(shot.name, shot.target))) << shot.name;
            EXPECT_EQ(Losses(), shot.losses) << shot.name;
        }
    }
}

TEST_F(ProjectileTest, SpecialShotsPierceHealShieldAndRaise) {
    Finish(Fire("SniperBeam", front));
    EXPECT_TRUE(front->IsInjured() && back->IsInjured());

    shooter->HP -= 500;
    // The shooter is 500 down and gets 100 back although the victim's shield is large, so the
    // healing does not depend on harm reaching the victim's health.
    front->SetShield(1000);
    Finish(Fire("Syringe", front));
    EXPECT_EQ(Lost(shooter), 400);

    Finish(Fire("ShieldOrb", comrade));
    EXPECT_EQ(comrade->Shield(), 100);

    shooter->SpecialStat = 0.25f;
    for (int flight = 0; flight < 2; ++flight) {
        comrade->DeadObject(true);
        const auto spirit = Fire("Spirit", comrade);
        // This part of the spirit has to be visible again on the second flight, after the first
        // has already hit.
        EXPECT_TRUE(spirit->object->FindChild("DisableOnHit")->IsShown());
        ASSERT_TRUE(RunUntil([&] { return !comrade->IsDead; }, 2));
        // The spirit restores a quarter of full health: 2500 of 10000. Passing that health to
        // Dummy makes 2500 the new full value, so the second flight restores 625.
        EXPECT_EQ(Dummy(comrade, comrade->HP)->HP, flight == 0 ? 2500 : 625);
        Finish(spirit);
    }
}

TEST_F(ProjectileTest, AHeadshotDropsAnyoneButASuperHead) {
    // With 1 the headshot is certain, so the difference between the two shots comes from
    // IsSuperHead alone: the super head loses the plain 100, the other dies.
    shooter->SpecialStat = 1;
    front->IsSuperHead = true;
    Finish(Fire("SniperShot", front));
    EXPECT_EQ(Lost(front), 100);
    front->IsSuperHead = false;
    Finish(Fire("SniperShot", front));
    EXPECT_TRUE(front->IsDead);
}

TEST_F(ProjectileTest, APuppetFightsForItsMasterUntilItDies) {
    // The harm is a mere 1, so that front survives the hit and can change sides; beside must stay
    // an enemy.
    Finish(Fire("ChaosOrb", front, 1));
    EXPECT_FALSE(front->IsEnemy);
    EXPECT_TRUE(beside->IsEnemy);
    front->DeadObject(false);
    EXPECT_TRUE(front->IsEnemy);
}

TEST_F(ProjectileTest, AShellTakenBackInMidFlightForgetsWhoWasUnderIt) {
    const auto shell = Fire("Bomb", front);
    // Waits until the shell has crossed the middle and is low above front, when it may already
    // have noted who stands there.
    ASSERT_TRUE(RunUntil([&] { return shell->Position().x > 0 && shell->Position().y < 1.5f; }));
    BulletPoolManager::instance->DisablePoolObject();
    ASSERT_EQ(Losses(), nothing);

    // Getting the same shell again is what makes the test count. A remembered target would show as
    // harm to front or beside, though the shell now flies at back.
    ASSERT_EQ(Fire("Bomb", back), shell);
    Finish(shell);
    EXPECT_EQ(Losses(), std::vector({0, 0, 0, 100}));
}

TEST_F(ProjectileTest, AMeteorLandsAfterTwoSecondsUnlessItIsTakenBack) {
    const auto launch = [&] {
        Take("Meteor").As<BulletMeteor>()->InitBullet(shooter, front, Vec3(0), 100, 3);
        World::Run(1.9f);
        // The zone's scale is a diameter: twice the radius of 3 that was given at launch.
        EXPECT_NEAR(ObjectPoolManager::instance->object->FindChild("MeteorZone")->LocalScale().x, 6, 0.1);
    };
    launch();
    BulletPoolManager::instance->DisablePoolObject();
    // The first meteor would have landed in this second, at 2 after its launch. The losses read
    // after the next launch therefore cover both meteors.
    World::Run(1);
    launch();
    EXPECT_EQ(Losses(), nothing);
    // Brings the second meteor from 1.9 to 2.1 seconds, just past its landing.
    World::Run(0.2f);
    EXPECT_EQ(Losses(), std::vector({0, 100, 100, 0}));
}

TEST_F(ProjectileTest, ReturningWeaponsReachTheirThrower) {
    // The target is already dead when the weapon is thrown; it must come back even so, without
    // harming its thrower.
    front->DeadObject(true);
    const auto pool = BulletPoolManager::instance->object;
    Finish(Fire("Boomerang", front));
    World::Run(1);
    const auto returning = pool->FindChild("BoomerangReturn");
    EXPECT_FALSE(returning->IsShown());
    EXPECT_LT(glm::distance(returning->Position(), shooter->Position()), 2);
    EXPECT_EQ(Lost(shooter), 0);
}

// The same pooled weapon is thrown again and again: the thrower's bonus counts once a flight, out and back.
TEST_F(ProjectileTest, AThrownWeaponIsNoFasterOnItsLaterFlights) {
    const auto speed = [](const Object& weapon) { return glm::length(weapon.Get<Body>()->velocity); };
    const auto pool = BulletPoolManager::instance->object;
    Ref<BulletBase> first;
    for (int flight = 0; flight < 3; ++flight) {
        SCOPED_TRACE(flight);
        const auto weapon = Take("Boomerang");
        // On the first flight this stores the weapon and compares it with itself; later flights
        // must get that same object, or a bonus piling up on it would go unnoticed.
        ASSERT_EQ(weapon, first ? first : first = weapon);
        weapon.As<BulletThrown>()->InitBullet(shooter, back, weapon->Position(), 0, 5);
        World::Step();
        EXPECT_FLOAT_EQ(speed(*weapon->object), 25);

        const auto isBack = [&] {
            // The returning weapon may not exist in the pool before the first throw comes back, so
            // the search result is checked before it is used.
            const auto returning = pool->FindChild("BoomerangReturn");
            return returning && returning->IsShown();
        };
        ASSERT_TRUE(RunUntil(isBack, 3));
        const auto returning = pool->FindChild("BoomerangReturn");
        World::Run(0.3f);
        ASSERT_TRUE(returning);
        EXPECT_NEAR(speed(*returning), 25, 0.01f);
        // Both the weapon and its returning form must be hidden before the next flight, so that
        // the pool can hand out the same ones again.
        ASSERT_TRUE(RunUntil([&] { return !returning->IsShown() && !weapon->object->IsShown(); }, 5));
    }
}

}  // namespace
}  // namespace game
