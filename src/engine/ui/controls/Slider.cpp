/*
 * Turns a pointer position into a value, and shows it by the bar's fill and the handle's anchors.
 * A press or a drag goes through SetValue to SetValueSilently, which does the rounding, clamping
 * and drawing.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/content/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Bind(Binder& bind) {
    bind.Field("value", value);
    bind.Field("minValue", minValue);
    bind.Field("maxValue", maxValue);
    bind.Field("wholeNumbers", wholeNumbers);
    bind.Field("changed", changed);
    bind.Field("bar", bar);
    bind.Field("handle", handle);
    if (maxValue <= minValue) bind.Fail("a slider's maxValue must be above its minValue");
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    // Compared after rounding and clamping, so a drag within one whole number stays silent.
    if (value != before) changed.Invoke();
}

void Slider::SetValueSilently(float wanted) {
    value = std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    // Relies on maxValue being above minValue, which Bind checks; equal ones would divide by zero.
    bar->fillAmount = (value - minValue) / (maxValue - minValue);
    const Vec2 anchor(bar->fillAmount, 0.5f);
    handle->SetAnchors({anchor, anchor});
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Object> track = handle->Parent();
    const Rect span = track->LocalRect();
    if (span.Size().x <= 0) return;
    const float x = track->ToLocal(Canvas::FromWindow(event.position)).x;
    SetValue(Lerp(minValue, maxValue, (x - span.min.x) / span.Size().x));
}

}  // namespace engine
