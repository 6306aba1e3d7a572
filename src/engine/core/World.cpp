/*
 * Runs the simulation's step and the hooks that systems hang on it. A PhaseHook files its function
 * under a phase; Step moves the clocks, then alternates lifecycle work, routines and hooks in a
 * fixed order, and the destructor runs WorldEnd. The hook lists are static and outlast a world, so
 * the next one finds them filled.
 */
#include "engine/core/World.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

std::vector<void (*)()>& Hooks(Phase phase) {
    // Sized by the last phase, so a phase declared after WorldEnd would index past the end. Being
    // local, it is ready for hooks constructed in other files before main.
    static std::vector<void (*)()> hooks[static_cast<int>(Phase::WorldEnd) + 1];
    return hooks[static_cast<int>(phase)];
}

void RunHooks(Phase phase) {
    for (const auto work : Hooks(phase)) Guard(work);
}

}  // namespace

PhaseHook::PhaseHook(Phase phase, void (*work)()) {
    Hooks(phase).push_back(work);
}

World::World(uint64_t seed) {
    Log::ClearFaults();
    Random::Seed(seed);
    VisualRandom::Seed(~seed);
}

World::~World() {
    Lifecycle::Reset();
    Scheduler::Reset();
    RunHooks(Phase::WorldEnd);
    Time::Reset();
    Log::SetEnabled(true);
}

void World::Step() {
    Time::Advance();
    Lifecycle::RunFirstFrames();
    for (const Phase phase : {Phase::Network, Phase::Input, Phase::Triggers, Phase::Navigation}) RunHooks(phase);

    Lifecycle::RunFirstFrames();
    Lifecycle::RunUpdates();
    Scheduler::ResumeRoutines();
    Scheduler::RunDueCalls();
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Animators);

    Lifecycle::RunFirstFrames();
    Lifecycle::RunLateUpdates();
    Scheduler::ResumeEndOfFrameRoutines();
    Lifecycle::RemoveDestroyed();
    RunHooks(Phase::Scenes);

    // Nothing is drawn before it has had its first frame.
    Lifecycle::RunFirstFrames();
    RunHooks(Phase::Layout);
}

void World::Run(float seconds) {
    // Rounds to whole steps: 0.5 s gives 30, while 0.008 s is 0.48 of a step and gives none.
    for (long steps = std::lround(seconds * Time::StepsPerSecond); steps > 0; --steps) Step();
}

Object& World::Root() {
    return Lifecycle::Root();
}

}  // namespace engine
