// How components hear of the pointer: they also derive from one of these. An event goes to the nearest object, at or
// above what was touched, with a component that handles it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// In window pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

// A widget that can be pressed.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is by then, or as soon as the press turns into a scroll.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when the pointer is still on this widget.
    virtual void OnPointerClick(const PointerEvent&) {}
    // Whether a press would do anything now; for those who inspect the screen.
    virtual bool IsInteractable() const { return true; }

protected:
    ~PointerHandler() = default;
};

// A widget that follows a held pointer once it has moved a little.
class DragHandler {
public:
    // The press that may become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// A thing in the world whose colliders take the touches that no graphic takes.
class TouchHandler {
public:
    virtual void OnTouchDown() {}
    // Released over the same thing; it comes before OnTouchUp.
    virtual void OnTouchUpAsButton() {}
    // Released anywhere, once the last move has been through a trigger step.
    virtual void OnTouchUp() {}

protected:
    ~TouchHandler() = default;
};

}  // namespace engine
