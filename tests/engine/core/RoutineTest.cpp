/*
 * Checks when coroutines and delayed calls run, and in what order, by having them append marks to
 * a string. Actor holds the routines and the trace; a test starts some of them, advances the
 * world, and compares the whole trace, so that an extra or misplaced mark shows as well as a
 * missing one. For the order within a step, hooks on the engine's phases write into the same trace
 * through phaseTrace. Time is simulated by the steps, which makes the results exact.
 */
#include "WorldTest.h"

namespace engine {
namespace {

class Actor : public Component {
public:
    std::string trace;

    // The mark is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary would dangle after the first wait. It is written before waiting, so it
    // appears once at the start and again after each pause.
    Routine Repeat(std::string mark, Pause pause = NextFrame()) {
        while (true) {
            trace += mark;
            co_await pause;
        }
    }
    // The pointer lives in the coroutine's frame, so its use count tells the test when that frame
    // is freed. Stopping does not cut the routine off at once: it still writes the number and ends
    // at the following wait.
    Routine StopItself(std::shared_ptr<int> held) {
        co_await NextFrame();
        StopAllRoutines();
        trace += std::to_string(*held);
        co_await NextFrame();
        trace += "never";
    }
    Routine FailLater() {
        co_await Wait(0.5f);
        throw std::runtime_error("failed");
    }
    // Waits for one routine after the other. The exception from FailLater comes out of the second
    // co_await, so the last line is not reached.
    Routine Nest() {
        co_await Say("in");
        trace += " out";
        co_await FailLater();
        trace += "never";
    }
    Routine Say(std::string word) {
        co_await NextFrame();
        trace += word;
    }
    // The word serves both as the name of the call, by which CancelCall finds it, and as the mark.
    // The lambda copies it, as the reference may be gone when the call runs.
    void SayLater(const std::string& word, float delay, Timebase base = Timebase::Scaled) {
        CallLater(
            word, delay, [this, word] { trace += word; }, base);
    }
};

class Updater : public Actor {
    void Update() override { trace += "u"; }
    void LateUpdate() override { trace += "l"; }
};

// The hooks below last for the whole run and can also be called while other tests step the world.
// They write only while this is set.
std::string* phaseTrace = nullptr;

template <char Mark>
void MarkPhase() {
    if (phaseTrace) *phaseTrace += Mark;
}

// Listed in another order than the one in which they run, so the expected trace cannot come from
// the order of this table.
const PhaseHook hooks[] = {{Phase::Animators, MarkPhase<'A'>},  {Phase::Tweens, MarkPhase<'T'>},
                           {Phase::Navigation, MarkPhase<'V'>}, {Phase::Triggers, MarkPhase<'P'>},
                           {Phase::Input, MarkPhase<'I'>},      {Phase::Network, MarkPhase<'N'>}};

class RoutineTest : public WorldTest {
protected:
    Ref<Actor> actor = Make("{}")->Add<Actor>();
};

TEST_F(RoutineTest, AStepRunsItsPhasesInOrder) {
    const auto updater = Make("{}")->Add<Updater>();
    updater->StartRoutine(updater->Repeat("e", EndOfFrame()));
    updater->StartRoutine(updater->Repeat("r"));
    // Both routines have already written their first mark on starting, which is not part of the
    // step.
    updater->trace.clear();
    phaseTrace = &updater->trace;
    World::Step();
    // Cleared before the updater can go, since the pointer leads into its trace.
    phaseTrace = nullptr;
    // Network, input, triggers, navigation, Update, routines, tweens, animators, LateUpdate, end
    // of frame.
    EXPECT_EQ(updater->trace, "NIPVurTAle");
}

TEST_F(RoutineTest, RoutinesStartAtOnceResumeInOrderAndStopByNameOrWhenHidden) {
    actor->StartRoutine("twin", actor->Repeat("a"));
    actor->StartRoutine(actor->Repeat("b"));
    actor->StartRoutine("twin", actor->Repeat("c"));
    World::Step();
    // The first "abc" is written by StartRoutine itself, the second by the step. Starting a second
    // "twin" does not replace the first.
    EXPECT_EQ(actor->trace, "abcabc");

    // Stops both twins, so the next step adds just a "b". Hiding then ends that routine for good,
    // and one started while hidden does not run at all, not even to its first mark: Show brings
    // neither back.
    actor->StopRoutine("twin");
    World::Step();
    actor->object->Hide();
    actor->StartRoutine(actor->Repeat("d"));
    actor->object->Show();
    World::Step();
    EXPECT_EQ(actor->trace, "abcabcb");
}

TEST_F(RoutineTest, OneStoppedWhileRunningGoesOnToItsNextWaitAndIsFreedThere) {
    const auto held = std::make_shared<int>(7);
    actor->StartRoutine(actor->StopItself(held));
    World::Step();
    // One owner is left, the test itself, so the frame has already been freed within the step.
    EXPECT_EQ(held.use_count(), 1);
    World::Run(1);
    EXPECT_EQ(actor->trace, "7");
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineEndsOnlyItsOwnChain) {
    actor->StartRoutine(actor->Nest());
    actor->StartRoutine(actor->Repeat(".", Wait(1)));
    World::Run(2);
    // The first dot is written at the start, "in out" after the first frame. The failure at about
    // half a second ends Nest, while the other routine goes on with dots at one and two seconds.
    EXPECT_EQ(actor->trace, ".in out..");
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{"failed"});
}

TEST_F(RoutineTest, WaitsAndCallsFollowTheTimeScaleUnlessTheyAskForRealTime) {
    Time::SetVirtualCalendar(1000);
    Time::SetScale(2);
    actor->StartRoutine(actor->Repeat("s", Wait(1)));
    actor->StartRoutine(actor->Repeat("r", Wait(1, Timebase::Real)));
    World::Run(1);
    // At double speed the scaled routine marks at 0, 0.5 and 1 real seconds, the other at 0 and 1.
    EXPECT_EQ(actor->trace, "srssr");

    Time::SetScale(0);
    actor->SayLater("S", 0.1f);
    actor->SayLater("R", 0.1f, Timebase::Real);
    World::Run(1);
    // With the scale at 0 neither "s" nor "S" comes due. "R" follows after 0.1 real seconds, then
    // the "r" due at two.
    EXPECT_EQ(actor->trace, "srssrRr");
    // The calendar began at 1000 ms and has moved on by the two seconds run, whatever the scale
    // was.
    EXPECT_EQ(Time::CalendarMs(), 3000);
}

TEST_F(RoutineTest, DelayedCallsRunInOrderOutliveHidingAndEndWithTheirOwner) {
    actor->SayLater("d", 0.01f);
    actor->SayLater("a", 0);
    actor->SayLater("x", 0);
    actor->SayLater("b", 0);
    actor->CancelCall("x");
    actor->StopAllRoutines();
    actor->object->Hide();
    // A delay of 0 still means the next step and not an immediate call.
    EXPECT_EQ(actor->trace, "");
    World::Step();
    // Calls run by due time, and those due together in the order they were made, so "d" comes last
    // although it was made first. Its 0.01 seconds fit into a single step.
    EXPECT_EQ(actor->trace, "abd");

    bool called = false;
    actor->CallLater(0, [&] { called = true; });
    actor->object->Destroy();
    World::Step();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
