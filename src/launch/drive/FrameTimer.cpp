/*
 * Draws and times a frame after each step of the driver while a timer exists. The newest timer is
 * the one that AfterStep serves, and it hands back to the one before it when it ends. Marks are
 * readings of a clock, so Figures works on the gaps between them.
 */
#include "launch/drive/FrameTimer.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/render/Renderer.h"

namespace launch {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Of the gaps between the marks.
double Percentile(const std::vector<double>& marks, size_t percent) {
    std::vector<double> gaps;
    for (size_t i = 1; i < marks.size(); ++i) gaps.push_back(marks[i] - marks[i - 1]);
    std::ranges::sort(gaps);
    // Needs at least two marks, which Figures makes sure of. With 10 gaps, 50 percent picks index
    // 5 and 99 percent index 9; 100 percent would give 10 and is held to the last.
    return std::round(gaps[std::min(gaps.size() * percent / 100, gaps.size() - 1)] * 10) / 10;
}

}  // namespace

FrameTimer::FrameTimer(engine::Renderer& renderer)
    : renderer(renderer),
      outer(std::exchange(running, this)),
      wall{Milliseconds(CLOCK_MONOTONIC)},
      cpu{Milliseconds(CLOCK_THREAD_CPUTIME_ID)} {}

FrameTimer::~FrameTimer() {
    running = outer;
}

void FrameTimer::AfterStep() {
    if (!running) return;
    running->renderer.Draw(engine::Screen::Size());
    // The marks come after this, so a gap covers the drawing as well as the game's step.
    running->renderer.Finish();
    running->wall.push_back(Milliseconds(CLOCK_MONOTONIC));
    running->cpu.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID));
    running->drawCalls = std::max(running->drawCalls, running->renderer.DrawCalls());
}

Json FrameTimer::Figures() const {
    if (wall.size() < 2) return {{"frames", 0}};
    return {{"frames", wall.size() - 1},
            {"medianMs", Percentile(wall, 50)},
            {"p99Ms", Percentile(wall, 99)},
            {"slowestMs", Percentile(wall, 100)},
            {"medianCpuMs", Percentile(cpu, 50)},
            {"slowestCpuMs", Percentile(cpu, 100)},
            {"drawCalls", drawCalls}};
}

}  // namespace launch
