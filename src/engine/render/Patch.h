// Where a bitmap lies in the atlas. It holds for the frame in which it was asked for.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Patch {
    // Negative for plain white, which goes into any batch.
    int page = -1;
    // From the bitmap's bottom left to its top right.
    Rect uv;
    // In pixels.
    Int2 size{0};
};

}  // namespace engine
