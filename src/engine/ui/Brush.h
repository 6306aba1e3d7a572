// What a graphic is handed to draw itself with.
#pragma once

#include "engine/render/Painter.h"

namespace engine {

struct Brush {
    Color Faded(Color color) const { return color.WithAlpha(color.a * opacity); }

    // Pixels to a unit at which to rasterise. It moves in steps, so that a pulsing widget reuses its bitmaps.
    float RasterScale() const;
    // Moves a point of the widget's space onto the nearest pixel corner, where that makes a bitmap sharper.
    Vec2 Snapped(Vec2 point) const;

    Painter& painter;
    // From the space that all widgets share, and from this widget's own.
    const Mat4& sharedToPixels;
    Mat4 toPixels;
    Rect rect;
    float opacity;
};

}  // namespace engine
