// Runs many seeded fights side by side. A process has room for one world, so the work is shared out by forking.
#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>
#include <stdexcept>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// A world with the game's tables and managers.
struct OfflineWorld {
    OfflineWorld() { engine::Template("templates/app/managers").Instantiate(); }

    engine::World world;
};

// Answers `trial(field, seed)` for `count` seeds from `first`. Every ten share a new world and a new `Field`, so the
// results do not depend on the number of processes. Throws after a crash or a fault.
template <class Field, class Trial>
auto RunTrials(int first, int count, int processes, Trial trial) {
    using Result = std::invoke_result_t<Trial, Field&, int>;
    static_assert(std::is_trivially_copyable_v<Result>);
    constexpr int batch = 10;

    const size_t bytes = count * sizeof(Result);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory for the results");
    const std::span shared(static_cast<Result*>(memory), count);

    std::fflush(stdout);
    for (int process = 0; process < processes; ++process) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot fork");
        if (child > 0) continue;
        for (int start = process * batch; start < count; start += processes * batch) {
            OfflineWorld world;
            Field field;
            for (int i = start; i < std::min(start + batch, count); ++i) shared[i] = trial(field, first + i);
        }
        std::fflush(stdout);
        _exit(engine::Log::Faults().empty() ? 0 : 1);
    }

    bool failed = false;
    for (int status = 0; wait(&status) > 0;) failed |= status != 0;
    std::vector<Result> results(shared.begin(), shared.end());
    munmap(memory, bytes);
    if (failed) throw std::runtime_error("a fight crashed or faulted");
    return results;
}

// The number at that place of the command line.
inline int Argument(int argc, char** argv, int place, int otherwise) {
    return place < argc ? std::stoi(argv[place]) : otherwise;
}
