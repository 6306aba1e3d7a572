// Paints the flat part of a frame, back to front, in window pixels from the bottom left. Everything goes through one
// atlas and clipping is done here, so that a whole screen is a draw call or two.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Patch.h"
#include "engine/render/Sprite.h"

namespace engine {

class Gpu;
class Object;

class Painter {
public:
    struct Vertex {
        Vec2 position;
        // Within the patch: (0, 0) is its bottom left and (1, 1) its top right.
        Vec2 uv;
        Color color;
    };

    Painter(Gpu& gpu, Int2 size);

    Int2 Size() const { return size; }

    // The bitmap kept under that key; `make` is called when the atlas lacks it, which may happen again in a later
    // frame.
    Patch Cached(std::string_view key, const std::function<Bitmap()>& make);
    // The same, or nothing while it shows blank: for what is shown whole or not at all.
    std::optional<Patch> CachedIfReady(std::string_view key, const std::function<Bitmap()>& make);
    // The sprite, sharp enough to be shown that many pixels large.
    Patch Rasterised(const Sprite& sprite, Vec2 pixels);

    // A convex polygon (a triangle, a quad, ...) of either winding. `Patch{}` paints plain colour.
    void Polygon(const Patch& patch, std::span<const Vertex> corners);
    // A rectangle of some space that `toPixels` maps to the window, showing the `uv` part of the patch.
    void Quad(const Patch& patch, const Mat4& toPixels, Rect rect, Color color, Rect uv = {Vec2(0), Vec2(1)});
    // A sprite stretched over such a rectangle. Its borders, if it has any, are `borderScale` times their own size, or
    // less where they would not fit.
    void DrawSprite(const Sprite& sprite, const Mat4& toPixels, Rect rect, Color color, float borderScale = 1);

    // The lit models, particles, world sprites and lines on and below `top`, over all that was painted so far, seen
    // along +z. `worldToPixels` maps the space of Object::Matrix to the window. `opacity` is that of top's ancestors.
    void DrawObjects(const Object& top, const Mat4& worldToPixels, float opacity = 1);

    // Only what lies inside every pushed rectangle is painted.
    void PushClip(Rect pixels);
    void PopClip();
    const Rect& Clip() const { return clips.back(); }

private:
    Gpu& gpu;
    Int2 size;
    std::vector<Rect> clips;
};

}  // namespace engine
