// A reading of the UTC clock, and the time between two.
#pragma once

#include <chrono>

namespace game {

using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;

}  // namespace game
