/*
 * Finds, once at pointer down, the receivers of a press: the widget handler under it, the world
 * handler under it, and the nearest drag handler of the graphic hit. The constructor tells them of
 * the down, Move turns a long enough path into a drag, and Release settles clicks and ends. They
 * are told through Tell, which passes over an empty ref or a hidden object.
 */
#include "engine/ui/Press.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/controls/InputField.h"

namespace engine {
namespace {

// In canvas units: a click may wobble this far.
constexpr float DragThreshold = 16;

// Any handler may hide or destroy the next one's object.
template <class Handler, class Method, class... Arguments>
void Tell(const Ref<Component>& component, Method Handler::*method, const Arguments&... arguments) {
    if (!component || !component->object->IsShown()) return;
    Guard([&] { (dynamic_cast<Handler&>(*component).*method)(arguments...); });
}

}  // namespace

Press::Press(Vec2 position) : event{position, position} {
    pressed = HitTest::HandlerAt(position);
    touched = HitTest::WorldHandlerAt(position);
    if (const Ref<Graphic> graphic = HitTest::GraphicAt(position))
        dragged = NearestHandler<DragHandler>(graphic->object);
    if (const Ref<InputField> field = InputField::Focused(); field && field != pressed) field->Blur();

    Tell(dragged, &DragHandler::OnGrab, event);
    Tell(pressed, &PointerHandler::OnPointerDown, event);
    Tell(touched, &TouchHandler::OnTouchDown);
}

void Press::Move(Vec2 position) {
    event.position = position;
    if (!dragged) return;
    if (!dragging) {
        // At 2 pixels per unit a drag starts at 32 window pixels from the press.
        if (glm::distance(position, event.pressPosition) < DragThreshold * Canvas::PixelsPerUnit()) return;
        dragging = true;
        // Emptying `pressed` rules out a click on Release. A widget that is both pressed and
        // dragged stays pressed, and may still be clicked.
        if (pressed != dragged) Tell(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
        Tell(dragged, &DragHandler::OnBeginDrag, event);
    }
    Tell(dragged, &DragHandler::OnDrag, event);
}

void Press::Release() {
    // A widget that shrinks under the press must not slip out from beneath a pointer that has not moved.
    const bool clicked =
        pressed && (event.position == event.pressPosition || HitTest::HandlerAt(event.position) == pressed);
    // `clicked` is settled before this call, since the handler may change what lies under the
    // pointer.
    Tell(pressed, &PointerHandler::OnPointerUp, event);
    if (clicked) Tell(pressed, &PointerHandler::OnPointerClick, event);
    if (dragging) Tell(dragged, &DragHandler::OnEndDrag, event);

    if (touched && HitTest::WorldHandlerAt(event.position) == touched) Tell(touched, &TouchHandler::OnTouchUpAsButton);
    Tell(touched, &TouchHandler::OnTouchUp);
}

}  // namespace engine
