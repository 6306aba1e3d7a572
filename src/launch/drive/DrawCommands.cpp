// Looking at the game. Nothing else in the driver needs GL.
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

using namespace engine;

const Command shot("shot", [](Driver& driver, Words& words) -> Json {
    const std::string file = words.Rest("FILE.png");
    driver.Renderer().Screenshot(Screen::Size()).SavePng(file);
    return {};
});

const Command draw("draw", [](Driver& driver, Words& words) -> Json {
    using Clock = std::chrono::steady_clock;
    const long frames = std::max(1L, std::lround(words.Seconds() * Time::StepsPerSecond));
    words.End();
    Renderer& renderer = driver.Renderer();
    std::vector<double> times;
    int drawCalls = 0;
    while (std::ssize(times) < frames) {
        const Clock::time_point start = Clock::now();
        driver.Step();
        renderer.Draw(Screen::Size());
        renderer.Finish();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
    }
    std::ranges::sort(times);
    const auto percentile = [&](size_t percent) { return std::round(times[times.size() * percent / 100] * 100) / 100; };
    return {{"frames", frames}, {"medianMs", percentile(50)}, {"p99Ms", percentile(99)}, {"drawCalls", drawCalls}};
});

const Command resize("resize", [](Driver& driver, Words& words) -> Json {
    Screen::SetSize(ParseSize(words.Rest("WIDTHxHEIGHT")));
    driver.Step();
    return {};
});

}  // namespace
}  // namespace launch
