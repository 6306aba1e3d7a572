#include "engine/device/Pacer.h"

#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {

// On a 60 Hz display frames come a little early or late; without this slack they would take 0 and 2 steps by turns.
constexpr double Slack = 0.25;

}  // namespace

Pacer::Frame Pacer::Advance(double elapsed) {
    if (elapsed >= SleepSeconds) {
        owed = 0;
        return {1, true};
    }
    owed = std::min<double>(owed + elapsed * Time::StepsPerSecond, MaxStepsPerFrame);
    const int steps = static_cast<int>(owed + Slack);
    owed -= steps;
    return {steps, false};
}

double Pacer::UntilNextStep() const {
    return (1 - owed) / Time::StepsPerSecond;
}

double Pacer::Clock() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace engine
