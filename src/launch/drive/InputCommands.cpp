// The player's hands. Everything goes through the same queue as a window's events.
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "launch/drive/Buttons.h"
#include "launch/drive/Command.h"

namespace launch {
namespace {

using namespace engine;

// Half a second of the game's time.
constexpr int DragSteps = Time::StepsPerSecond / 2;

Vec2 ReadPosition(Words& words) {
    // Read on its own line because C++ leaves the order of arguments open, and Y could otherwise
    // be taken from the line before X.
    const double x = words.Number("X");
    return FlipY(Vec2(x, words.Number("Y")));
}

// "X Y" or a button's name, as the last thing on the line.
Vec2 ReadTarget(Words& words) {
    // Both forms are flipped in here, so callers feed the result to Input as it is.
    if (!words.NextIsNumber()) return FlipY(Button::Named(words.Rest("X Y or NAME")).Centre());
    const Vec2 position = ReadPosition(words);
    words.End();
    return position;
}

Json Settle(Driver& driver) {
    // Gives the game one second to empty the queue. A game that quits on the input has taken it,
    // so that is no failure.
    if (!driver.StepUntil(Input::IsIdle, 1) && !driver.HasQuit())
        throw CommandError("the game does not take the input");
    return {};
}

Json Tap(Driver& driver, Vec2 position) {
    // Down and up are queued together, with no step between them.
    Input::FeedPointerDown(position);
    Input::FeedPointerUp(position);
    return Settle(driver);
}

const Command tap("tap", [](Driver& driver, Words& words) { return Tap(driver, ReadTarget(words)); });

const Command click("click", [](Driver& driver, Words& words) {
    // The time limit comes off the end first, because the name takes all that is left.
    const double seconds = words.LastSecondsOr(Command::UsualPatience);
    const std::string name = words.Rest("NAME");
    const bool ready = driver.StepUntil([&] { return Button::IsReady(name); }, seconds);
    // Looked up after the wait, as the button may have appeared or moved meanwhile. One that is
    // still missing throws here, before the message about a disabled one.
    const Button button = Button::Named(name);
    if (!ready) throw CommandError("'{}' is still disabled after {} s", name, seconds);
    return Tap(driver, FlipY(button.Centre()));
});

const Command press("press", [](Driver& driver, Words& words) {
    Input::FeedPointerDown(ReadTarget(words));
    return Settle(driver);
});

const Command move("move", [](Driver& driver, Words& words) {
    Input::FeedPointerMove(ReadTarget(words));
    return Settle(driver);
});

const Command release("release", [](Driver& driver, Words& words) {
    words.End();
    // Lets go where the pointer last was, so a `press` and any number of `move` commands can come
    // before it.
    Input::FeedPointerUp(Input::PointerPosition());
    return Settle(driver);
});

const Command drag("drag", [](Driver& driver, Words& words) {
    const Vec2 from = ReadPosition(words);
    const Vec2 to = ReadPosition(words);
    words.End();
    Input::FeedPointerDown(from);
    // The press is taken before the first move, so the game sees the drag begin at its starting
    // point.
    Settle(driver);
    for (int step = 1; step <= DragSteps; ++step) {
        // One move for each step; the last has a fraction of 1 and so lands on the target before
        // the release.
        Input::FeedPointerMove(Lerp(from, to, static_cast<float>(step) / DragSteps));
        driver.Step();
    }
    Input::FeedPointerUp(to);
    return Settle(driver);
});

const Command wheel("wheel", [](Driver& driver, Words& words) {
    const double notches = words.Number("NOTCHES");
    // Without a position the wheel turns over the middle of the screen, which needs no flip as it
    // is the same from either edge.
    Input::FeedPointerMove(words.AtEnd() ? Vec2(Screen::Size()) * 0.5f : ReadTarget(words));
    Input::FeedWheel(static_cast<float>(-notches));
    return Settle(driver);
});

const Command type("type", [](Driver& driver, Words& words) {
    Input::FeedText(words.Rest("TEXT"));
    return Settle(driver);
});

const Command key("key", [](Driver& driver, Words& words) {
    std::string name = words.Rest("NAME");
    const bool shift = name.starts_with("Shift+");
    if (shift) name.erase(0, std::string_view("Shift+").size());
    // The prefix is gone by now: "Shift+Tab" is looked up as "Tab" with shift set. "Enter" is
    // accepted as another name for "Return".
    const std::optional<Key> named = ParseEnum<Key>(name == "Enter" ? "Return" : name);
    if (!named) throw CommandError("unknown key '{}'", name);
    Input::FeedKey(*named, shift);
    return Settle(driver);
});

}  // namespace
}  // namespace launch
