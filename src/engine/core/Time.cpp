/*
 * Advances the game clock by one scaled step at a time, and reads the calendar either from the
 * system or from a virtual origin plus real time.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// What the virtual calendar would have read at the world's first step.
std::optional<double> virtualOriginMs;

}  // namespace

double Time::CalendarMs() {
    if (virtualOriginMs) return std::round(*virtualOriginMs + Now(Timebase::Real) * 1000);
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void Time::SetVirtualCalendar(double epochMs) {
    // Set to 50000 when the real clock reads 2 seconds, the origin is 48000, and CalendarMs gives
    // 51000 at 3 seconds.
    virtualOriginMs = epochMs - Now(Timebase::Real) * 1000;
}

void Time::Advance() {
    ++frame;
    delta = Step * scale;
    now += static_cast<double>(scale) / StepsPerSecond;
}

void Time::Reset() {
    frame = 0;
    now = 0;
    delta = Step;
    scale = 1;
    virtualOriginMs.reset();
}

}  // namespace engine
