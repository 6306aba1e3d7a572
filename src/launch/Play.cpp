/*
 * Sets up the window, the drawing, the sound and the way to the backend, then runs the game in
 * real time until it quits. Each pass of the loop turns the time gone by into a number of world
 * steps, takes them, draws at most once and sleeps until the next step is due.
 */
#include "launch/Play.h"

#include <thread>

#include "backend/Backend.h"
#include "cloud/HttpsTransport.h"
#include "engine/audio/Speaker.h"
#include "engine/content/Content.h"
#include "engine/content/ReadAhead.h"
#include "engine/core/Time.h"
#include "engine/device/FrameClock.h"
#include "engine/device/Pacer.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "launch/EmbeddedTransport.h"
#include "launch/GameInstance.h"

namespace launch {
namespace {

using namespace engine;

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void RunUntilQuit(GameInstance& game, Window& window, Renderer& renderer) {
    Pacer pacer;
    double lastDrawn = Pacer::Clock();
    int undrawnSteps = 0;
    for (double last = Pacer::Clock(); !game.HasQuit();) {
        const double now = Pacer::Clock();
        // The exchange yields the previous pass's time and stores this one's, so no time is lost
        // between passes.
        const Pacer::Frame frame = pacer.Advance(now - std::exchange(last, now));
        if (frame.slept) game.SleepUntil(WallMs());
        window.PollEvents();
        // Asked again before each step, so that the steps left in a pass are not taken once the
        // game has quit.
        for (int step = 0; step < frame.steps && !game.HasQuit(); ++step) {
            // The calendar reads the wall only here, so that after a sleep it still knows when the sleep began.
            Time::SetVirtualCalendar(WallMs());
            game.Step();
        }
        // Steps pile up while the window is minimised, as only a drawing resets them; the cap
        // holds them at one second's worth.
        undrawnSteps = std::min(undrawnSteps + frame.steps, Time::StepsPerSecond);
        // True once the undrawn steps fill one frame at the target rate. At 60 steps a second and
        // a rate of 30, one step gives 30, which is too few, and two give 60, which draws. Without
        // a new step nothing is drawn.
        if (undrawnSteps * FrameClock::targetRate >= Time::StepsPerSecond && !window.IsMinimised()) {
            undrawnSteps = 0;
            FrameClock::frameTime = now - std::exchange(lastDrawn, now);
            Guard([&] { renderer.Draw(Screen::Size()); });
            window.Present();
        }
        // Counted from the start of the pass, so the time spent on steps and drawing comes off the
        // sleep. A negative rest returns at once.
        std::this_thread::sleep_for(std::chrono::duration<double>(now + pacer.UntilNextStep() - Pacer::Clock()));
    }
}

}  // namespace

void Play(const GameOptions& options, bool fullscreen) {
    Window window("Quarnel", fullscreen);
    window.SetIcon(Bitmap::FromSvg(Content::ReadFile("icon.svg"), Int2(128)));
    Renderer renderer;
    const Speaker speaker;
    const std::jthread reader = ReadAhead();

    // Declared before the game so that it is destroyed after it: the embedded transport keeps a
    // reference to it. It also stays open when the game starts again, while each run gets a new
    // transport.
    std::optional<backend::Backend> backend;
    if (options.server.empty()) backend.emplace(backend::Options{.content = Content::Root(), .data = options.data});
    GameInstance game(options, [&]() -> std::unique_ptr<cloud::Transport> {
        if (backend) return std::make_unique<EmbeddedTransport>(*backend, EmbeddedTransport::Thread::Worker);
        return cloud::MakeHttpsTransport(options.server, options.caFile);
    });
    RunUntilQuit(game, window, renderer);
}

}  // namespace launch
