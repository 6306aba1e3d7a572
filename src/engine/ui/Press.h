// One press of the pointer, from down to up, and who hears of it: a widget, something that scrolls, or the world.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Press {
public:
    explicit Press(Vec2 position);

    void Move(Vec2 position);
    void Release();
    bool IsOnWorld() const { return static_cast<bool>(touched); }

private:
    PointerEvent event;
    Ref<Component> pressed;
    Ref<Component> dragged;
    Ref<Component> touched;
    bool dragging = false;
};

}  // namespace engine
