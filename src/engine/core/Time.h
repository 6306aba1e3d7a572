// The world's clocks. Real time moves by one fixed step at a time, game time by that step times the time scale, and
// the calendar follows the wall.
#pragma once

#include <cstdint>

namespace engine {

enum class Timebase { Scaled, Real };

class Time {
public:
    static constexpr int StepsPerSecond = 60;
    static constexpr float Step = 1.0f / StepsPerSecond;

    // The length of this step, in seconds.
    static float Delta(Timebase base = Timebase::Scaled) { return base == Timebase::Real ? Step : delta; }
    // Seconds since the world began.
    static double Now(Timebase base = Timebase::Scaled) {
        return base == Timebase::Real ? static_cast<double>(frame) / StepsPerSecond : now;
    }
    // Whether a moment of that clock has come, forgiving the rounding of summed steps.
    static bool HasReached(double moment, Timebase base) { return Now(base) >= moment - 1e-5; }
    // Steps since the world began.
    static int64_t Frame() { return frame; }

    static float Scale() { return scale; }
    // Counts from the next step.
    static void SetScale(float value) { scale = value; }

    // The device's calendar clock, in milliseconds since 1970.
    static double CalendarMs();
    // Parts the calendar from the wall: it now reads `epochMs` and moves with the steps.
    static void SetVirtualCalendar(double epochMs);

private:
    friend class World;
    static void Advance();
    static void Reset();

    static inline int64_t frame = 0;
    static inline double now = 0;
    static inline float delta = Step;
    static inline float scale = 1;
};

}  // namespace engine
