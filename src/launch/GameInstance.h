// One run of the game, from its first scene to quitting: the world, this device's files and the way to the backend.
// Whoever makes it steps the world.
#pragma once

#include <memory>

#include "cloud/Client.h"
#include "engine/core/World.h"
#include "launch/GameOptions.h"

namespace launch {

class GameInstance {
public:
    // What memory alone held when a run ended, for want of room on the device, and a real restart would lose.
    struct Unkept {
        std::vector<cloud::KeptWrite> writes;
        std::string settings;
    };

    // The first scene is entered in the first step. `unkept` is what the run before it in this process gave.
    GameInstance(const GameOptions& options, std::unique_ptr<cloud::Transport> transport, Unkept unkept = {});
    ~GameInstance();

    // The machine slept until the calendar read `epochMs`. None of that time is stepped through.
    void SleepUntil(double epochMs);
    // Ends the run as quitting does, and gives what the run that takes its place in this process is to take up.
    Unkept EndForNewStart();

private:
    engine::World world;
    std::unique_ptr<cloud::Client> client;
    bool ended = false;
};

}  // namespace launch
