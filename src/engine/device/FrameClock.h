// How often the window is drawn. The world always moves in fixed steps, so its own clocks cannot tell a slow machine
// from a fast one.
#pragma once

#include "engine/core/Time.h"

namespace engine {

struct FrameClock {
    // The wall's seconds between the last two drawn frames; one step where there is no window.
    static inline double frameTime = 1.0 / Time::StepsPerSecond;
    // Frames a second that are not exceeded. There is never more than one for each step.
    static inline int targetRate = Time::StepsPerSecond;
};

}  // namespace engine
