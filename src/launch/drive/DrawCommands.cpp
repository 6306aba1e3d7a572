// Looking at the game. Nothing else in the driver needs GL.
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "launch/drive/Command.h"
#include "launch/drive/FrameTimer.h"

namespace launch {
namespace {

using namespace engine;

const Command shot("shot", [](Driver& driver, Words& words) -> Json {
    const std::string file = words.Rest("FILE.png");
    driver.Renderer().Screenshot(Screen::Size()).SavePng(file);
    return {};
});

const Command draw("draw", [](Driver& driver, Words& words) -> Json {
    const double seconds = words.Seconds();
    const FrameTimer timer(driver.Renderer());
    // The timer already exists, so the frames of the given command are counted as well as those of
    // the wait.
    if (!words.AtEnd()) driver.Do(words.Left());
    // Never less than one step, so that "draw 0" still has a frame to time.
    driver.Wait(std::max<double>(seconds, Time::Step));
    return timer.Figures();
});

const Command resize("resize", [](Driver& driver, Words& words) -> Json {
    Screen::SetSize(ParseSize(words.Rest("WIDTHxHEIGHT")));
    // One step passes, so the next command meets a game that has run at the new size.
    driver.Step();
    return {};
});

}  // namespace
}  // namespace launch
