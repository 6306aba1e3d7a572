// Where something smaller sits in a rectangle.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The share of the spare room that lies to its left and above it.
inline Vec2 AlignShare(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace engine
