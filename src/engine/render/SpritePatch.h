// Gets sprites into the atlas, and cuts them up for stretching.
#pragma once

#include <functional>

#include "engine/render/Patch.h"
#include "engine/render/Sprite.h"

namespace engine {

class Gpu;

// The sprite at no less than `scale` pixels for each of its own units. Scales come in steps, so that a sprite which
// grows and shrinks is rasterised only a few times.
Patch SpritePatch(Gpu& gpu, const Sprite& sprite, float scale);

// A sprite stretched over a rectangle: in one piece, or in nine if it has borders.
struct SpriteSlices {
    SpriteSlices(const Sprite& sprite, Rect rect, float borderScale);

    // The scale at which it is shown when one unit of the rectangle is that many pixels.
    float Scale(Vec2 pixelsPerUnit) const;
    void ForEach(const std::function<void(Rect piece, Rect uv)>& visit) const;

    Vec2 edges[4];
    Vec2 uvs[4];
    // Units of the rectangle for each of the sprite's own.
    Vec2 stretch;
};

}  // namespace engine
