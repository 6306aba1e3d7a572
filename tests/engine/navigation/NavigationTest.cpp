/*
 * Lets units walk over a flat floor and checks where they are after a number of steps. A Unit
 * carries both an agent, which walks, and an obstacle, which makes a hole in the surface, and
 * Stand switches between the two. The fixture lays the surface first, then a test places units,
 * gives the walkers destinations and steps the world. Distances are compared with a tolerance
 * where paths may vary, and exactly where a unit must not have moved at all.
 */
#include "WorldTest.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"

using namespace engine;

namespace {

struct Unit {
    Vec3 At() const { return object->Position(); }
    // Exactly one of the two is on afterwards. With both on, a walker would stand in its own hole.
    void Stand(bool standing) const {
        agent->enabled = !standing;
        obstacle->enabled = standing;
    }

    // Must stay the first member, since the two below are looked up on it during initialisation.
    Ref<Object> object;
    Ref<NavAgent> agent = object->Get<NavAgent>();
    Ref<NavObstacle> obstacle = object->Get<NavObstacle>();
};

class NavigationTest : public WorldTest {
protected:
    // The floor is centred on the origin, so it reaches from -20 to 20 in x; later tests use that
    // edge.
    void SetUp() override { Make("{with: NavSurface, floor: [40, 24]}"); }

    static Unit Place(Vec3 at, bool standing = false) {
        const Unit unit{Make("{with: [NavAgent, NavObstacle], agentSpeed: 6}")};
        unit.object->SetPosition(at);
        unit.Stand(standing);
        return unit;
    }
};

TEST_F(NavigationTest, AWalkerGoesRoundAWallOfStandingUnitsWithoutPushingThem) {
    std::vector<Unit> wall;
    // Five units, 2 apart, at z from -4 to 4. The walker has to go round an end, as the straight
    // way through z = 0 is closed.
    for (int z = -4; z <= 4; z += 2) wall.push_back(Place({0, 0, z}, true));
    const Unit walker = Place({-8, 0.5f, 0});

    float nearest = 99;
    for (int step = 0; step < 420; ++step) {
        const Vec3 before = walker.At();
        // Speed and destination change at every step, so the path is asked for anew all the time.
        // The walker must neither stall nor jump because of it: a step may be no longer than the
        // higher speed allows, with a small margin.
        walker.agent->speed = step % 2 ? 4 : 6;
        walker.agent->SetDestination({8, 0, step % 2 * 0.3f});
        World::Step();
        ASSERT_LE(glm::distance(before, walker.At()), 6.5f * Time::Step) << step;
        for (const Unit& each : wall) nearest = std::min(nearest, glm::distance(each.At(), walker.At()));
    }
    EXPECT_LT(glm::distance(walker.At(), Vec3(8, 0.5f, 0)), 0.5f);
    // The walker was placed half a unit up and keeps that height, though the destinations lie at
    // 0.
    EXPECT_FLOAT_EQ(walker.At().y, 0.5f);
    EXPECT_GT(nearest, 1);
    // Index 2 is the unit in the middle, at the origin. The comparison is exact, so even a slight
    // push would fail it.
    EXPECT_EQ(wall[2].At(), Vec3(0));
}

TEST_F(NavigationTest, TheNearestPointServesForOneThatCannotBeReached) {
    Place({0, 0, 0}, true);
    const Unit attacker = Place({-6, 0, 0});
    const Unit leaver = Place({10, 0, 8});
    attacker.agent->SetDestination(Vec3(0));
    leaver.agent->SetDestination({500, 0, 8});
    World::Run(4);

    // The destination is the middle of a standing unit, so the attacker stops beside it, on the
    // side it came from.
    EXPECT_LT(glm::distance(attacker.At(), Vec3(-1.25f, 0, 0)), 0.6f);
    // The destination lies far beyond the floor, and the leaver ends at the nearest point of the
    // edge, x = 20, facing the way it walked.
    EXPECT_LT(glm::distance(leaver.At(), Vec3(20, 0, 8)), 0.2f);
    EXPECT_GT(leaver.object->Forward().x, 0.7f);

    const Vec3 rest = attacker.At();
    World::Run(1);
    // Having arrived as near as it can, the attacker must stay perfectly still and not go on
    // seeking.
    EXPECT_EQ(attacker.At(), rest);
}

TEST_F(NavigationTest, SwitchingOnMovesNobodyAndStraysWalkBack) {
    const Unit stander = Place({3.1f, 0, 2.2f}, true);
    const Unit stray = Place({23, 0, 0}, true);
    World::Step();
    stander.Stand(false);
    stray.Stand(false);
    NavSurface::instance->Rebuild();
    World::Step();
    // The stray begins 3 units outside the floor. At speed 6 a step of a sixtieth of a second
    // covers 0.1, so it walks from 23 to 22.9 and is not set onto the floor in one jump.
    EXPECT_NEAR(stray.At().x, 22.9f, 0.01f);

    World::Run(1);
    // Becoming a walker must not shift the unit to some point of the surface, hence the exact
    // comparison.
    EXPECT_EQ(stander.At(), Vec3(3.1f, 0, 2.2f));
    EXPECT_NEAR(stray.At().x, 20, 0.15f);
}

TEST_F(NavigationTest, AWalkerCaughtInANewHoleWalksOut) {
    const Unit walker = Place({0.4f, 0, 0});
    World::Step();
    Place({0, 0, 0}, true);
    World::Step();
    // The obstacle appears almost on top of the walker. It leaves at walking speed, 0.1 in the
    // first step, and is not thrown out of the hole.
    EXPECT_NEAR(glm::distance(walker.At(), Vec3(0.4f, 0, 0)), 0.1f, 0.001f);
    World::Run(1);
    EXPECT_GT(glm::length(walker.At()), 1);
}

TEST_F(NavigationTest, OutsideWritesAndWarpsAreAccepted) {
    const Unit unit = Place({-10, 0, 0});
    unit.agent->SetDestination({10, 0, 0});
    World::Run(0.5f);
    unit.object->SetPosition({0, 0, 9});
    World::Step();
    // The written position is taken as the new start: after a step the unit is at most one step's
    // length away from it.
    EXPECT_LT(glm::distance(unit.At(), Vec3(0, 0, 9)), 0.11f);
    World::Run(4);
    // The destination outlives the write, so the unit walks on to it from the new place.
    EXPECT_LT(glm::distance(unit.At(), Vec3(10, 0, 0)), 0.1f);

    // A nudge into one that stands does not slide it there along the floor, nor leave it inside.
    const Unit stander = Place({10, 0, 1.2f}, true);
    World::Step();
    // This is 0.3 from the centre of the standing unit, well inside its hole.
    unit.object->SetPosition({10, 0, 0.9f});
    World::Run(1);
    EXPECT_GT(glm::distance(unit.At(), stander.At()), 1);

    unit.agent->enabled = false;
    unit.agent->Warp({-5, 0, -5});
    unit.agent->enabled = true;
    World::Run(0.5f);
    // The warp was made while the agent was off, and it still holds after switching on. It also
    // ends the old walk, or the unit would have left for (10, 0, 0) by now.
    EXPECT_EQ(unit.At(), Vec3(-5, 0, -5));
}

TEST_F(NavigationTest, AHoleFollowsItsObstacleAndEndsWithIt) {
    const Unit pushed = Place({0, 0, 0}, true);
    const Unit removed = Place({0, 0, 6}, true);
    const Unit first = Place({-4, 0, 0});
    const Unit second = Place({-4, 0, 6});
    // This step lets the holes form at the old places before one obstacle is moved and the other
    // destroyed. The walkers then head for exactly those places.
    World::Step();
    pushed.object->SetPosition({8, 0, 0});
    removed.object->Destroy();
    first.agent->SetDestination({0, 0, 0});
    second.agent->SetDestination({0, 0, 6});
    World::Run(3);
    EXPECT_LT(glm::distance(first.At(), Vec3(0, 0, 0)), 0.1f);
    EXPECT_LT(glm::distance(second.At(), Vec3(0, 0, 6)), 0.1f);
}

TEST_F(NavigationTest, TwoRanksPassThroughEachOther) {
    std::vector<std::pair<Unit, Vec3>> units;
    for (int i = 0; i < 16; ++i) {
        // Even numbers start on the left and odd ones on the right. The integer division puts 0
        // and 1 in the same row, 2 and 3 in the next, with rows 3 apart from z = -10.5 to 10.5.
        const Vec3 start(i % 2 ? 9 : -9, 0, i / 2 * 3 - 10.5f);
        // The goal is the start mirrored in x, so the two units of a row walk straight at each
        // other.
        units.emplace_back(Place(start), start * Vec3(-1, 1, 1));
        units.back().first.agent->SetDestination(units.back().second);
    }
    float nearest = 99;
    for (int step = 0; step < 480; ++step) {
        World::Step();
        // Units 0 and 1 share a row and meet head on, so their distance shows whether they give
        // way.
        nearest = std::min(nearest, glm::distance(units[0].first.At(), units[1].first.At()));
    }
    EXPECT_GT(nearest, 1.2f);
    for (const auto& [unit, goal] : units) EXPECT_LT(glm::distance(unit.At(), goal), 0.3f);
}

}  // namespace
