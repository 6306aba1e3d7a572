#include "engine/ui/controls/InputField.h"

#include "engine/content/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1;

Ref<InputField> focused;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Bind(Binder& bind) {
    bind.Field("value", value);
    bind.Field("characterLimit", characterLimit);
    bind.Field("masked", masked);
    bind.Field("changed", changed);
    bind.Field("submitted", submitted);
    bind.Field("line", line);
    bind.Field("placeholder", placeholder);
    bind.Field("caret", caret);
}

void InputField::OnBound() {
    line->richText = false;
    line->wrap = false;
    cursor = value.size();
    reported = value;
    ShowValue();
}

std::string InputField::Value() const {
    return std::string(value).insert(cursor, composition);
}

void InputField::SetValue(std::string text) {
    value = std::move(text);
    composition.clear();
    cursor = value.size();
    Edited();
}

Ref<InputField> InputField::Focused() {
    return focused;
}

void InputField::Focus() {
    if (focused && focused != this) focused->Blur();
    focused = this;
    editedAt = Time::Now(Timebase::Real);
}

// The player has seen the half-composed character, so it stays.
void InputField::Blur() {
    if (focused != this) return;
    focused = nullptr;
    Type(std::string(composition));
}

void InputField::Type(std::string_view text) {
    composition.clear();
    auto count = static_cast<int>(DecodeUtf8(value).size());
    for (const CodePoint& each : DecodeUtf8(text)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        if (each.value < ' ' || each.value == 0x7f) continue;
        value.insert(cursor, text.substr(each.start, each.length));
        cursor += each.length;
        ++count;
    }
    Edited();
}

void InputField::Compose(std::string text) {
    composition = std::move(text);
    Edited();
}

void InputField::Press(Key key, bool shift) {
    // While it composes, the keys are the input method's.
    if (!composition.empty()) return;
    size_t previous = 0;
    size_t next = value.size();
    for (const CodePoint& each : DecodeUtf8(value)) {
        if (each.start < cursor) previous = each.start;
        if (each.start == cursor) next = each.start + each.length;
    }
    switch (key) {
        case Key::Backspace:
            value.erase(previous, cursor - previous);
            cursor = previous;
            break;
        case Key::Delete: value.erase(cursor, next - cursor); break;
        case Key::Left: cursor = previous; break;
        case Key::Right: cursor = next; break;
        case Key::Home: cursor = 0; break;
        case Key::End: cursor = value.size(); break;
        case Key::Escape: return Blur();
        case Key::Return: Blur(); return submitted.Invoke();
        case Key::Tab: return FocusNeighbour(shift);
        default: return;
    }
    Edited();
}

// In the order the canvas's fields were made, which is the order in which a dialog asks for them; round at the ends.
void InputField::FocusNeighbour(bool backwards) {
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    std::vector<Ref<InputField>> fields =
        canvas ? canvas->object->GetAllInChildren<InputField>() : std::vector<Ref<InputField>>{Ref<InputField>(this)};
    std::erase_if(fields, [this](const Ref<InputField>& field) { return field != this && !field->object->IsShown(); });
    const auto at = std::ranges::find(fields, Ref<InputField>(this)) - fields.begin();
    const auto count = std::ssize(fields);
    fields[(at + (backwards ? count - 1 : 1)) % count]->Focus();
}

// The tap that gives the focus leaves the cursor at the end; later ones place it.
void InputField::OnPointerDown(const PointerEvent& event) {
    const bool hadFocus = focused == this;
    Focus();
    if (!composition.empty()) return;
    cursor = value.size();
    if (!hadFocus) return;
    const float x = line->object->ToLocal(Canvas::FromWindow(event.position)).x;
    for (const CodePoint& each : DecodeUtf8(value)) {
        if (std::abs(line->CaretX(each.start) - x) < std::abs(line->CaretX(cursor) - x)) cursor = each.start;
    }
}

void InputField::Edited() {
    editedAt = Time::Now(Timebase::Real);
    ShowValue();
    if (std::exchange(reported, Value()) != Value()) changed.Invoke();
}

// A star for each byte, so that the cursor means the same in both.
void InputField::ShowValue() {
    line->text = masked ? std::string(Value().size(), '*') : Value();
}

void InputField::LateUpdate() {
    const bool hasFocus = focused == this;
    // The hint stays until the first letter, so that a field that opens with the focus still says what it wants.
    placeholder->SetActive(line->text.empty());
    caret->SetActive(hasFocus && std::fmod(Time::Now(Timebase::Real) - editedAt, BlinkSeconds) < BlinkSeconds * 0.6);
    if (!hasFocus) return;

    // A line too long for the field slides, to keep the caret in sight.
    const float x = line->CaretX(cursor + composition.size());
    const Rect room = line->object->LocalRect();
    caret->SetLocalPosition({x, room.Center().y, 0});
    line->object->SetLocalPosition({std::clamp(x, room.min.x, std::max(room.min.x, room.max.x)) - x, 0, 0});
}

}  // namespace engine
