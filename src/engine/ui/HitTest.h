// What is where on the screen: for the pointer, and for those who inspect a screen. Positions are window pixels from
// the bottom left.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Graphic;

class HitTest {
public:
    // The topmost graphic that takes a touch there.
    static Ref<Graphic> GraphicAt(Vec2 position);
    // The PointerHandler that a press there would reach.
    static Ref<Component> HandlerAt(Vec2 position);
    // The TouchHandler in the world that a press there would reach.
    static Ref<Component> WorldHandlerAt(Vec2 position);

    // The upright box round a widget's rectangle.
    static Rect WindowRect(const Object& widget);
    // The widgets that are shown on enabled canvases, and not wholly transparent, masked or outside the window; bottom
    // first.
    static std::vector<Ref<Object>> VisibleWidgets();
};

// The nearest component with that interface, on the object or above it.
template <class Handler>
Ref<Component> NearestHandler(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (dynamic_cast<Handler*>(component.get())) return *component;
        }
    }
    return nullptr;
}

}  // namespace engine
