// Seeing what a tutorial asks for, and doing it.
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "game/tutorial/UIPopupTutorial.h"
#include "game/tutorial/pointing/Cursor.h"
#include "launch/drive/Buttons.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

using namespace game;

std::string Pixel(Vec3 onCanvas) {
    const Int2 pixel = FlipY(Canvas::ToWindow(onCanvas));
    return fmt::format("{} {}", pixel.x, pixel.y);
}

// The command that does what the tutorial asks for; empty while it asks for nothing or something lies over it.
std::string Asked(const UIPopupTutorial& tutorial) {
    const auto tap = [&](Vec3 place) {
        const auto handler = HitTest::HandlerAt(Canvas::ToWindow(place));
        // The tap is offered only if the handler that would receive it belongs to the tutorial and
        // is interactable; a popup lying over that place makes the answer empty.
        const bool reaches = handler && handler->object->IsInside(*tutorial.object) &&
                             dynamic_cast<PointerHandler&>(*handler).IsInteractable();
        return reaches ? "tap " + Pixel(place) : "";
    };
    // A hand over the battlefield comes before one over the interface, and a plain tap at the
    // canvas's origin is the last resort.
    if (const auto hand = tutorial.spriteCursor->Shown()) return "drag " + Pixel(hand->from) + " " + Pixel(hand->to);
    if (const auto hand = tutorial.uiCursor->Shown()) return tap(hand->from);
    return tutorial.WaitsForTap() ? tap(Vec3(0)) : "";
}

const ScreenPart tutorialPart("tutorial", []() -> Json {
    const auto tutorial = UIPopupTutorial::Current();
    // Null means that no tutorial is on, while an empty `asks` means that one is on but wants
    // nothing just now.
    if (!tutorial) return nullptr;
    return {{"name", tutorial->ViewName}, {"step", tutorial->CurrentStep}, {"asks", Asked(*tutorial)}};
});

const Command follow("follow", [](Driver& driver, Words& words) -> Json {
    const int steps = words.Integer("a number of steps");
    words.End();
    // The tutorial is looked up afresh every time, as it can end or give way to another between
    // steps.
    const auto asks = [] { return UIPopupTutorial::Current() && !Asked(*UIPopupTutorial::Current()).empty(); };
    for (int i = 0; i < steps; ++i) {
        if (!driver.StepUntil(asks, 2 * Command::UsualPatience)) throw CommandError("no tutorial asks anything");
        driver.Do(Asked(*UIPopupTutorial::Current()));
        // Without the pause, the next pass could read the request just met and carry it out twice.
        driver.Wait(0.6);
    }
    return {};
});

}  // namespace
}  // namespace launch
