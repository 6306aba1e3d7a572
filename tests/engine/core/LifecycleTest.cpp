/*
 * Follows objects from creation to removal by means of Probe, a component that notes its callbacks
 * in a journal. A test makes a tree, runs the world for some steps, and compares what Probe::Take
 * returns, which also empties the journal for the next comparison. The later tests cover what
 * hangs on those lifetimes: references, singletons, scene changes and event handlers. The last one
 * stands apart and checks the random numbers.
 */
#include "TempFolder.h"
#include "engine/content/Binder.h"
#include "engine/content/Content.h"
#include "engine/content/Scenes.h"
#include "engine/core/Event.h"
#include "engine/core/Probe.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Has Probe as its base through Singleton, so it writes the same notes while being limited to one
// instance.
class OnlyProbe : public Singleton<OnlyProbe, Probe> {};

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(OnlyProbe);

class LifecycleTest : public WorldTest {
protected:
    // The journal is static and outlives a test, so notes left by an earlier one are thrown away
    // before this one starts.
    LifecycleTest() { Probe::Take(); }
    ~LifecycleTest() override { Content::SetRoot(""); }
};

TEST_F(LifecycleTest, AllAreCreatedBeforeAnyFirstFrameWhichWaitsForShowing) {
    const auto top =
        Make("{name: a, with: Probe, children: [{name: b, with: Probe, active: false}, {name: c, with: Probe}]}");
    // The parentheses around the journal are needed, as the macro would otherwise split its
    // argument at the commas inside the braces. "b" is created although inactive, but it is not
    // shown.
    EXPECT_EQ(Probe::Take(), (Journal{"a created", "a shown", "b created", "c created", "c shown"}));
    World::Run(1);
    EXPECT_EQ(Probe::Take(), (Journal{"a first frame", "c first frame"}));

    // Showing "b" for the first time brings the first frame it has waited for, in the next step.
    // Hiding and showing the parent afterwards reaches all three, but a first frame comes once, so
    // none follows.
    top->Find("b")->Show();
    World::Step();
    top->Hide();
    top->Show();
    World::Step();
    EXPECT_EQ(Probe::Take(), (Journal{"b shown", "b first frame", "a hidden", "b hidden", "c hidden", "a shown",
                                      "b shown", "c shown"}));
}

TEST_F(LifecycleTest, ARefTestsFalseAtOnceIsReadableForTheStepAndThenThrows) {
    const auto top = Make("{name: a, children: [{name: b, with: Probe, at: [1, 2, 3]}]}");
    const Ref<Probe> probe = top->GetInChildren<Probe>();
    Probe::Take();

    top->Destroy();
    // Destroy makes the reference test false immediately, while the object itself stays until the
    // step. Code that is still working with it can read its position, and no callback has run yet.
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe->object->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(Probe::Take(), Journal());

    World::Step();
    EXPECT_EQ(Probe::Take(), (Journal{"b hidden", "b removed"}));
    // The newcomers take over the freed counters.
    Make("{children: [{with: Probe}]}");
    EXPECT_FALSE(probe);
    // The stale reference must not reach the new Probe that now has the old one's place. Like an
    // empty reference, it throws.
    EXPECT_THROW(probe->Note("late"), std::logic_error);
    EXPECT_THROW(Ref<Probe>()->Note("empty"), std::logic_error);
}

// The box is inactive, turned and scaled, so keeping the item's place and direction in the world
// means working out new local values for it. It is hidden at once, without waiting for a step,
// because its new parent is.
TEST_F(LifecycleTest, ReparentingIsImmediateAndKeepsThePlaceInTheWorld) {
    const auto item = Make("{name: item, with: Probe, at: [1, 0, 0]}");
    const auto box = Make("{at: [0, 0, 5], rotate: [0, 90, 0], scale: 2, active: false}");
    Probe::Take();
    item->SetParent(box);
    EXPECT_EQ(Probe::Take(), Journal{"item hidden"});
    EXPECT_NEAR(glm::distance(item->Position(), Vec3(1, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(AngleBetween(item->Forward(), Vec3(0, 0, 1)), 0, 1e-3);

    box->SetPosition({0, 3, 5});
    // The item started at height 0 and the box rises by 3, so the item does too; the box's scale
    // of 2 does not enlarge the movement.
    EXPECT_NEAR(item->Position().y, 3, 1e-5);
    // The item is already below the box, so this would close a circle.
    EXPECT_THROW(box->SetParent(item), std::logic_error);
}

TEST_F(LifecycleTest, ADuplicateSingletonGoesWithoutClearingTheRealOne) {
    const auto first = Make("{name: first, with: OnlyProbe}");
    Probe::Take();
    const auto second = Make("{name: second, with: OnlyProbe}");
    World::Step();
    EXPECT_FALSE(second);
    // The first word is the object's name, the rest is the note. The second object leaves no note
    // at all, not even of its creation.
    EXPECT_EQ(Probe::Take(), Journal{"first first frame"});
    EXPECT_EQ(OnlyProbe::instance->object, first);
    first->Destroy();
    // The instance is gone right after Destroy, with no step in between.
    EXPECT_FALSE(OnlyProbe::instance);
}

TEST_F(LifecycleTest, TheOldSceneIsGoneBeforeTheNewIsCreatedAndABrokenOneChangesNothing) {
    const TempFolder folder;
    folder.Write("scenes/One.yaml",
                 "children: [{name: old, with: Probe}, {name: kept, with: Probe, persistent: true}]");
    folder.Write("scenes/Two.yaml", "children: [{name: new, with: Probe}]");
    folder.Write("scenes/Broken.yaml", "children: [{with: Probe, colour: red}]");
    Content::SetRoot(folder.path);
    Scenes::Load("One");
    World::Step();
    Probe::Take();

    const auto load = Scenes::LoadInBackground("Two");
    World::Step();
    // The load spreads over several steps, and the old scene stays current in the meantime.
    EXPECT_EQ(Scenes::Current(), "One");
    while (!load->isDone) World::Step();
    // The old scene is fully removed before the new one is created. "kept" is missing from the
    // notes because it is persistent: the change neither hides nor removes it.
    EXPECT_EQ(Probe::Take(), (Journal{"old hidden", "old removed", "new created", "new shown", "new first frame"}));

    Scenes::Load("Broken");
    World::Run(1);
    // The mistake ends up as a fault and not as an exception from Load. It is found before
    // anything is replaced, so the scene "Two" stays and no Probe notes a thing.
    EXPECT_EQ(TakeFaults(), Journal{"scenes/Broken.yaml:1: unknown field 'colour'"});
    EXPECT_EQ(Scenes::Current(), "Two");
    EXPECT_EQ(Probe::Take(), Journal());
}

TEST_F(LifecycleTest, EventsSurviveChangesWhileRaisedAndHandlersEndWithTheirOwners) {
    const auto owner = Make("{}");
    const auto leaver = Make("{}");
    Event<int> event;
    std::vector<int> heard;
    // This handler removes itself, adds a successor and then throws. It still uses its captures
    // after Unsubscribe, so the event has to keep it alive until it returns.
    event.Subscribe(owner, [&](int) {
        event.Unsubscribe(owner);
        event.Subscribe(owner, [&](int value) { heard.push_back(value); });
        throw std::runtime_error("broken handler");
    });
    event.Subscribe(leaver, [&](int value) { heard.push_back(-value); });

    event.Raise(1);
    leaver->Destroy();
    event.Raise(2);
    // The first Raise reaches the leaver despite the exception, giving -1, but not the successor,
    // or a 1 would be here. The second reaches the successor alone, as the leaver's handler ended
    // with its owner, before any step.
    EXPECT_EQ(heard, (std::vector{-1, 2}));
    EXPECT_EQ(TakeFaults(), Journal{"broken handler"});
}

TEST_F(LifecycleTest, VisualRandomnessDoesNotDisturbTheGames) {
    const auto roll = [](bool drawn) {
        // Seeding anew on each call makes the two sequences comparable. If VisualRandom drew from
        // the same generator, the extra draws would shift the rolls.
        Random::Seed(7);
        std::vector<int> rolls;
        for (int i = 0; i < 100; ++i) {
            if (drawn) VisualRandom::Value();
            rolls.push_back(Random::Range(1, 4));
        }
        return rolls;
    };
    EXPECT_EQ(roll(true), roll(false));
    EXPECT_EQ(std::ranges::min(roll(false)), 1);
    // The upper end of Range is excluded, so Range(1, 4) gives 1 to 3.
    EXPECT_EQ(std::ranges::max(roll(false)), 3);
}

}  // namespace
}  // namespace engine
