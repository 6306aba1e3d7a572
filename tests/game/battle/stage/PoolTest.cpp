/*
 * Builds small content folders on disk, creates pool managers from short text descriptions and
 * checks what the pools hand out. One fixture plays effects by name and looks at reuse, hiding,
 * recolouring and time limits; the other puts the same requests to two managers and compares the
 * fault texts word for word. Content's root is shared by the whole process, so it is set before a
 * manager is made and set again when the test is over.
 */
#include "TempFolder.h"
#include "WorldTest.h"
#include "engine/content/Content.h"
#include "engine/core/Visual.h"
#include "game/battle/stage/pools/ObjectPoolManager.h"
#include "game/battle/stage/pools/ParticleManager.h"
#include "game/battle/units/projectiles/BulletPoolManager.h"

namespace {

using namespace game;

class PoolTest : public WorldTest {
protected:
    // The files and the root come before Make, because the managers are told to use the folder fx.
    // Pair may hold two objects and may not grow; Spark states no such limits and has no renderer
    // in its description.
    PoolTest() {
        folder.Write("fx/Spark.yaml", "scale: 2");
        folder.Write(
            "fx/Pair.yaml",
            "{with: [ObjectPoolItem, SpriteRenderer], amountToPool: 2, shouldExpand: false, ColorProperty: .}");
        Content::SetRoot(folder.path);
        Make("{with: [ObjectPoolManager, ParticleManager], folder: fx}");
        World::Run(0.1f);
    }
    // The body of a destructor runs before the members are destroyed, so the root is moved away
    // while the temporary folder still exists.
    ~PoolTest() override { Content::SetRoot(""); }

    static ParticleManager& Particles() { return *ParticleManager::instance; }

    TempFolder folder;
};

// The two Pair effects that are played first use up its amountToPool of 2, so the third request
// gets nothing. Spark gives a second object while the first is still out.
TEST_F(PoolTest, APoolGrowsOnlyIfItMayAndRecoloursOnlyWhatAllowsIt) {
    const Color red{1, 0, 0};
    EXPECT_NE(Particles().PlayParticle("Spark", {}), Particles().PlayParticle("Spark", {}));
    EXPECT_EQ(Particles().PlayParticle("Pair", {}, 1, red)->Get<Visual>()->color, red);
    EXPECT_TRUE(Particles().PlayParticle("Pair", {}));
    EXPECT_EQ(TakeFaults().size(), 0u);

    EXPECT_FALSE(Particles().PlayParticle("Pair", {}));
    EXPECT_FALSE(Particles().PlayParticle("Unknown", {}));
    // Spark cannot be recoloured, yet it is still played. Its fault is the third, after those for
    // the used-up Pair and the unknown name.
    EXPECT_TRUE(Particles().PlayParticle("Spark", {}, 1, red));
    EXPECT_EQ(TakeFaults().size(), 3u);
}

TEST_F(PoolTest, AnEffectLeftUnderAHiddenOrDestroyedUnitDoesNotSpoilThePool) {
    const auto unit = Object::Create("unit");
    const auto first = Particles().PlayParticle("Spark", unit, {});
    // Hiding the unit frees the effect beneath it. The next play must return that same object and
    // show it, although its former parent is still hidden.
    unit->Hide();
    EXPECT_EQ(Particles().PlayParticle("Spark", {}), first);
    EXPECT_TRUE(first->IsShown());

    unit->Show();
    // Hiding the parent ends a timed effect instead of pausing it: no time passes here, yet
    // showing the unit again must not bring the effect back.
    const auto timed = Particles().PlayParticle("Spark", unit, {}, 1);
    unit->Hide();
    unit->Show();
    EXPECT_FALSE(timed->IsShown());

    // Puts a pooled effect under a unit that is then destroyed, so the pool loses an object it
    // knew. The step lets the destruction take effect before the next request.
    first->SetParent(unit);
    unit->Destroy();
    World::Step();
    EXPECT_TRUE(Particles().PlayParticle("Spark", {})->IsShown());
}

// The first play has a limit of 1 and a scale of 5, the second a limit of 2 and no scale. The
// scale must return to the 2 in Spark.yaml. At 1.5 the old limit would have hidden the effect; at
// 2.1 the new one has.
TEST_F(PoolTest, ARecalledEffectKeepsNeitherItsScaleNorItsTimeLimit) {
    const auto spark = Particles().PlayParticle("Spark", {}, 1, 5.0f);
    ObjectPoolManager::instance->DisablePoolObject();
    ASSERT_EQ(Particles().PlayParticle("Spark", {}, Quat(1, 0, 0, 0), 2), spark);
    EXPECT_EQ(spark->LocalScale(), Vec3(2));
    World::Run(1.5f);
    EXPECT_TRUE(spark->IsShown());
    World::Run(0.6f);
    EXPECT_FALSE(spark->IsShown());
}

struct Wording {
    const char* manager;
    // Prefix expected before each of the manager's faults.
    std::string grave;
};

class PoolFaultTest : public WorldTest, public testing::WithParamInterface<Wording> {};

// Each pool words its faults its own way; one that is used up says so in the words of the take that found it so.
TEST_P(PoolFaultTest, NamesWhatCouldNotBeHad) {
    TempFolder folder;
    folder.Write("fx/Spark.yaml", "scale: 2");
    folder.Write("fx/One.yaml", "{with: ObjectPoolItem, amountToPool: 1, shouldExpand: false}");
    Content::SetRoot(folder.path);
    // Doubled braces are fmt's way to write a single one, so this makes "{with: ObjectPoolManager,
    // folder: fx}" for the first parameter.
    auto& pool = *Make(fmt::format("{{with: {}, folder: fx}}", GetParam().manager))->Get<PoolManager>();
    World::Run(0.1f);

    const Color red{1, 0, 0};
    EXPECT_FALSE(pool.GetPoolObject("Unknown"));
    // One holds a single object and may not grow, so showing it leaves nothing for the two
    // requests that follow.
    pool.GetPoolObject("One")->Show();
    EXPECT_FALSE(pool.GetPoolObject("One"));
    EXPECT_FALSE(pool.GetPoolObject("One", red));
    EXPECT_TRUE(pool.GetPoolObject("Spark", red));
    const std::string& grave = GetParam().grave;
    // The faults stand in the order of the calls. The two for One differ because the second
    // request asked for a colour, and the last belongs to a Spark that was handed out all the
    // same.
    EXPECT_EQ(TakeFaults(), (std::vector<std::string>{
                                grave + "Pool Object Unknown does not exist!",
                                grave + "Pool Object One does not exist!", grave + "Particle One does not exist!",
                                grave + "Spark 색을 바꿀 수 있는 오브젝트가 아닌데 색을 바꾸려고 하고 있음"}));
    Content::SetRoot("");
}

// The last argument names each case after its manager, so a failure shows which pool it concerns.
INSTANTIATE_TEST_SUITE_P(Pools, PoolFaultTest,
                         testing::Values(Wording{"ObjectPoolManager", "심각한 버그 : "},
                                         Wording{"BulletPoolManager", ""}),
                         [](const auto& info) { return std::string(info.param.manager); });

}  // namespace
