// The surface that the game is shown on: the window, or the picture that stands in for it when there is none.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int DefaultWidth = 1560;
    static constexpr int DefaultHeight = 720;

    // In window pixels. It returns to the default when the world ends.
    static Int2 Size();
    static void SetSize(Int2 pixels);
};

}  // namespace engine
