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
    // The first scene is entered in the first step.
    GameInstance(const GameOptions& options, std::unique_ptr<cloud::Transport> transport);
    ~GameInstance();

    // The machine slept until the calendar read `epochMs`. None of that time is stepped through.
    void SleepUntil(double epochMs);

private:
    engine::World world;
    std::unique_ptr<cloud::Client> client;
};

}  // namespace launch
