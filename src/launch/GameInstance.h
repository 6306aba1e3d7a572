// The game on one device, from its first scene to quitting: the world, this device's files and the way to the backend,
// and the new starts in the same process that the game asks for itself (`Application::StartAgain`), which end one run
// of the world and begin the next in its place. The window's loop and the driver alike step it.
#pragma once

#include <functional>
#include <memory>

#include "cloud/Client.h"
#include "engine/core/World.h"
#include "launch/GameOptions.h"

namespace launch {

class GameInstance {
public:
    // Each run is given a way to the backend of its own.
    using MakeTransport = std::function<std::unique_ptr<cloud::Transport>()>;

    // The first scene is entered in the first step.
    GameInstance(GameOptions options, MakeTransport makeTransport);
    ~GameInstance();

    // One step of the world. A run that asks to start again ends after its step, as quitting would end it, and the next
    // begins at once on the same data folder, as a restart would, but with what memory alone held for want of room.
    void Step();
    // Whether the game has asked to end.
    bool HasQuit() const;
    // The machine slept until the calendar read `epochMs`. None of that time is stepped through.
    void SleepUntil(double epochMs);
    // Where a run keeps the writes that the store has not taken.
    static std::filesystem::path KeptFile();
    // The faults of the runs that started again, which a new world no longer counts.
    const std::vector<std::string>& FaultsOfEndedRuns() const { return faultsOfEndedRuns; }

private:
    // What memory alone held when a run ended, for want of room on the device, and a real restart would lose.
    struct Unkept {
        std::vector<cloud::KeptWrite> writes;
        std::string settings;
    };
    struct Run {
        explicit Run(uint64_t seed) : world(seed) {}

        engine::World world;
        std::unique_ptr<cloud::Client> client;
    };

    void Begin(Unkept unkept);
    void StartAgain();

    GameOptions options;
    MakeTransport makeTransport;
    std::unique_ptr<Run> run;
    std::vector<std::string> faultsOfEndedRuns;
};

}  // namespace launch
