/*
 * Picks the scale and position that keep a widget's bitmaps sharp.
 */
#include "engine/ui/Brush.h"

namespace engine {

float Brush::RasterScale() const {
    const float natural = sharedToPixels[0].x;
    const float zoom = std::max(glm::length(Vec2(toPixels[0])), glm::length(Vec2(toPixels[1]))) / natural;
    // Steps by the root of 2: a zoom of 1.5 gives ceil(0.67) = 1, hence 1.41 times the natural
    // scale.
    return natural * std::exp2(std::clamp(std::ceil(std::log2(zoom) * 2 - 0.5f), -3.0f, 3.0f) / 2);
}

Vec2 Brush::Snapped(Vec2 point) const {
    const float scale = sharedToPixels[0].x;
    if (Vec2(toPixels[0]) != Vec2(scale, 0) || Vec2(toPixels[1]) != Vec2(0, scale)) return point;
    const Vec2 origin(toPixels[3]);
    return (glm::round(point * scale + origin) - origin) / scale;
}

}  // namespace engine
