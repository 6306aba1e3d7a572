/*
 * Moves a longer object behind a view by changing its anchored position, and reads the scroll
 * position back from the two rectangles instead of storing it. Drag events place the content
 * directly, while the wheel only leaves a distance in `wheelLeft`. LateUpdate then joins that
 * distance, the speed left by a drag and the pull back from an end into one move per step.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/content/Binder.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Shares kept, or covered, in one step.
constexpr float Glide = 0.955f;
constexpr float BrakeBeyondEnd = 0.6f;
constexpr float SpringBack = 0.2f;
constexpr float WheelCatchUp = 0.25f;

constexpr float UnitsPerNotch = 220;
constexpr float RestingSpeed = 10;
// How far past an end a drag can pull, as a share of the view.
constexpr float Stretch = 0.3f;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Bind(Binder& bind) {
    bind.Field("horizontal", horizontal);
    bind.Field("scrollable", scrollable);
    bind.Field("content", content);
}

float ScrollView::ScrollPosition() const {
    const Vec2 origin = content->LocalPosition();
    const Rect inner = content->LocalRect();
    const Rect view = object->LocalRect();
    return horizontal ? view.min.x - (origin.x + inner.min.x) : origin.y + inner.max.y - view.max.y;
}

float ScrollView::ScrollSize() const {
    return std::max(0.0f, content->Size()[Axis()] - object->Size()[Axis()]);
}

void ScrollView::SetScrollPosition(float position) {
    StopMovement();
    MoveTo(std::clamp(position, 0.0f, ScrollSize()));
}

void ScrollView::MoveTo(float position) {
    const float way = position - ScrollPosition();
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-way, 0) : Vec2(0, way)));
}

void ScrollView::StopMovement() {
    velocity = 0;
    wheelLeft = 0;
}

void ScrollView::Wheel(float notches) {
    if (!scrollable || dragging) return;
    const float position = ScrollPosition();
    // What earlier notches still have to cover counts too, so quick notches add up. At 100 with
    // 165 left, a notch of -1 gives the goal 485, if the content is that long, and 385 to go.
    const float goal = std::clamp(position + wheelLeft - notches * UnitsPerNotch, 0.0f, ScrollSize());
    StopMovement();
    wheelLeft = goal - position;
}

float ScrollView::Along(Vec2 windowPosition) const {
    const Vec3 local = object->ToLocal(Canvas::FromWindow(windowPosition));
    return horizontal ? -local.x : local.y;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = scrollable;
    lastPosition = ScrollPosition();
    // Adding Along() of a later pointer position gives the position at the start plus the
    // pointer's way since the press.
    grabbedAt = lastPosition - Along(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float wanted = grabbedAt + Along(event.position);
    const float inside = std::clamp(wanted, 0.0f, ScrollSize());
    const float reach = std::max(1.0f, object->Size()[Axis()] * Stretch);
    // Past an end the content follows at half the pointer's speed at first, then ever less, and
    // never goes beyond `reach`. In a view of 1000 the reach is 300, and a pull of 300 shows about
    // 139.
    MoveTo(inside + reach * std::tanh((wanted - inside) / (2 * reach)));
}

void ScrollView::LateUpdate() {
    float position = ScrollPosition();
    if (dragging) {
        velocity = Lerp(velocity, (position - std::exchange(lastPosition, position)) / Time::Step, 0.35f);
        return;
    }
    const float beyond = position - std::clamp(position, 0.0f, ScrollSize());
    velocity *= beyond == 0 ? Glide : BrakeBeyondEnd;
    if (std::abs(velocity) < RestingSpeed) velocity = 0;
    const float wheeled = std::abs(wheelLeft) < 0.5f ? wheelLeft : wheelLeft * WheelCatchUp;
    wheelLeft -= wheeled;
    // A fifth of the overshoot goes in each step: with no speed left, 100 becomes 80, then 64.
    // Below half a unit the rest goes at once, so that the movement ends.
    const float sprung = std::abs(beyond) < 0.5f ? beyond : beyond * SpringBack;
    if (const float way = velocity * Time::Step + wheeled - sprung; way != 0) MoveTo(position + way);
}

void ScrollView::OnHidden() {
    dragging = false;
    StopMovement();
}

}  // namespace engine
