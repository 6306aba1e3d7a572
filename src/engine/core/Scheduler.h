// Keeps the running routines and the delayed calls, and gives each its turn. Game code reaches it through Component.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

// One started routine, with the routines that it is awaiting.
struct RoutineRun {
    RoutineRun(Owner owner, std::string name, Routine routine);

    // Runs to the next wait.
    void Resume();
    // Frees the routine now, or at its next wait if it is running.
    void Stop();
    bool IsOver() const { return stopped || !owner; }

    Owner owner;
    std::string name;
    Routine root;
    // The root first, the one that is running or waiting last.
    std::vector<Routine::Handle> stack;
    Pause pause;
    double wakeTime = 0;
    int64_t pausedFrame = 0;
    bool paused = false;
    bool running = false;
    bool stopped = false;
};

class Scheduler {
public:
    static void Start(std::shared_ptr<RoutineRun> run);
    static void ResumeRoutines();
    static void ResumeEndOfFrameRoutines();

    static void Schedule(Owner owner, std::string name, float delay, Timebase base, std::function<void()> call);
    static void Cancel(Owner owner, std::string_view name);
    static void RunDueCalls();

    static void Reset();
};

}  // namespace engine
