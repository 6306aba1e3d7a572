// While one exists, the driver draws after every step, as the game in a window does, and the frames are timed.
#pragma once

#include <vector>

#include "engine/content/ReadAhead.h"
#include "launch/drive/Driver.h"

namespace launch {

class FrameTimer {
public:
    explicit FrameTimer(engine::Renderer& renderer);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    static void AfterStep();
    Json Figures() const;

private:
    static inline FrameTimer* running = nullptr;

    engine::Renderer& renderer;
    FrameTimer* const outer;
    // Milliseconds at the start and after each frame: on the wall, and of the game's own thread at work, which other
    // programs on the machine hardly change.
    std::vector<double> wall;
    std::vector<double> cpu;
    int drawCalls = 0;
    std::jthread reader = engine::ReadAhead();
};

}  // namespace launch
