// The one walk over a canvas's widgets, in draw order, that both drawing and touching go by.
#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {

class Canvas;

// What a widget has from those above it.
struct Inherited {
    // Its own included.
    float opacity = 1;
    // The window pixels that masks leave it.
    Rect clip;
};

void WalkWidgets(const Canvas& canvas, const std::function<void(Object&, const Inherited&)>& visit);

// Its size is negative when they do not meet.
inline Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

}  // namespace engine
