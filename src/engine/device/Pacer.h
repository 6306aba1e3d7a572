// Turns the uneven time between drawn frames into the world's fixed steps.
#pragma once

namespace engine {

class Pacer {
public:
    // A machine too slow to keep up plays slower instead of falling ever further behind.
    static constexpr int MaxStepsPerFrame = 12;
    // A gap of this many seconds is no slow frame: the machine slept.
    static constexpr double SleepSeconds = 5;

    struct Frame {
        int steps;
        bool slept;
    };

    // What to do before drawing, that many seconds after the last frame.
    Frame Advance(double elapsed);
    // Seconds from the last frame until another step is due.
    double UntilNextStep() const;

    // Seconds on a clock that nobody can set and that goes on while the machine sleeps.
    static double Clock();

private:
    // In steps; slightly negative after a step was taken early.
    double owed = 0;
};

}  // namespace engine
