// The running simulation: one exists at a time, and everything in it ends with it. The engine's systems hang their work
// on its phases.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

// The moments at which a system can ask to be called, in their order within a step.
enum class Phase {
    Network,
    Input,
    Triggers,
    Navigation,
    // After the components' updates, the routines and the delayed calls.
    Tweens,
    Animators,
    // After the late updates, the end-of-frame routines and the removal of destroyed objects.
    Scenes,
    Layout,
    // No part of a step: the world is ending, its objects are gone, and static state must be forgotten.
    WorldEnd,
};

// `const PhaseHook hook(Phase::Tweens, Advance);` at namespace scope. Hooks of one phase run in no promised order.
struct PhaseHook {
    PhaseHook(Phase phase, void (*work)());
};

class World {
public:
    explicit World(uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Advances by one fixed step of real time.
    static void Step();
    // Steps through that much real time.
    static void Run(float seconds);

    // The top of the tree: the persistent objects and the scene are below it.
    static Object& Root();
};

}  // namespace engine
