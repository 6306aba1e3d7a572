/*
 * Places the pointing hand and repeats its gesture until another replaces it or it is stopped.
 * Click and Drag both go through Begin, which clears the former gesture, and then start the timers
 * that swap the two pictures; Drag also loops a tween of `progress`. LateUpdate turns the two ends
 * and that progress into positions.
 */
#include "game/tutorial/pointing/Cursor.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

constexpr float TapSeconds = 0.7f;
constexpr float DragRest = 0.2f;
constexpr float DragMove = 1.6f;
// 0.2 + 1.6 + 0.2 makes 2 seconds. The tween's loop and the pictures' period must both last this
// long, or the press drifts away from the movement.
constexpr float DragSeconds = DragRest + DragMove + DragRest;

}  // namespace

REGISTER_COMPONENT(Cursor);

void Cursor::Bind(Binder& bind) {
    bind.Field("overBoard", overBoard);
    bind.Field("hand", hand);
    bind.Field("imageLong", imageLong);
    bind.Field("imageShort", imageShort);
    bind.Field("goal", goal);
}

void Cursor::Click(Vec3 pos) {
    Begin(pos, pos);
    // Pressed first at 0.35 seconds and released at 0.7, each again every 0.7 seconds.
    RepeatPicture(true, TapSeconds / 2, TapSeconds);
    RepeatPicture(false, TapSeconds, TapSeconds);
}

void Cursor::Click(Ref<Object> widget) {
    Click(widget->Position());
    // Set last, because the call above goes through Reset, which clears it.
    followed = widget;
}

void Cursor::Drag(Vec3 from, Vec3 to) {
    Begin(from, to);
    goal->Show();
    const Tween move = Tween::Value(this, 0, 1, DragMove, [this](float share) { progress = share; });
    moveSequence = Tween::Sequence(this)
                       .Call([this] { progress = 0; })
                       .Interval(DragRest)
                       .Append(move.Ease(Ease::InOutQuint))
                       .Interval(DragRest)
                       .Loop();
    // Pressed at 0.2 seconds, as the hand sets off, and released at 1.8, as it arrives.
    RepeatPicture(true, DragRest, DragSeconds);
    RepeatPicture(false, DragRest + DragMove, DragSeconds);
}

void Cursor::Begin(Vec3 from, Vec3 to) {
    Reset();
    start = from;
    end = to;
    progress = 0;
    // Places the hand at once instead of leaving it at its old spot until the next update. Reset
    // has to show the hand first, since LateUpdate skips an inactive one.
    LateUpdate();
}

void Cursor::Reset() {
    // Press and release repeat under this one name, so a single cancel covers both.
    CancelCall("picture");
    moveSequence.Kill();
    followed = nullptr;
    goal->Hide();
    hand->Show();
    ShowPicture(false);
}

void Cursor::DisableCursor() {
    Reset();
    hand->Hide();
}

std::optional<Cursor::Gesture> Cursor::Shown() const {
    if (!hand->IsShown()) return std::nullopt;
    return Gesture{OnCanvas(start), OnCanvas(end)};
}

void Cursor::LateUpdate() {
    if (!hand->IsActive()) return;
    if (followed) start = end = followed->Position();
    hand->SetPosition(OnCanvas(Lerp(start, end, progress)));
    goal->SetPosition(OnCanvas(end));
}

void Cursor::RepeatPicture(bool pressed, float delay, float period) {
    CallLater("picture", delay, [=, this] {
        ShowPicture(pressed);
        RepeatPicture(pressed, period, period);
    });
}

void Cursor::ShowPicture(bool pressed) {
    imageLong->SetActive(!pressed);
    imageShort->SetActive(pressed);
}

Vec3 Cursor::OnCanvas(Vec3 place) const {
    return overBoard ? Canvas::FromWindow(Camera::Main()->WorldToScreen(place)) : place;
}

}  // namespace game
