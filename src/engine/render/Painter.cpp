/*
 * Turns sprites and rectangles into convex polygons in window pixels, clips them on the CPU and
 * passes them to the Gpu as packed vertices. DrawSprite cuts a sprite into slices, each slice goes
 * through Quad, and Quad ends in Polygon, which drops what is transparent or outside the clip. The
 * stack of clips starts with the whole window.
 */
#include "engine/render/Painter.h"

#include "engine/render/SpritePatch.h"
#include "engine/render/View.h"

namespace engine {
namespace {

using Vertex = Painter::Vertex;

// Keeps the part of a convex polygon where `side * (position[axis] - limit)` is not negative.
void Cut(std::vector<Vertex>& polygon, int axis, float limit, float side) {
    // Walks the edges in order: a corner inside is kept, and an edge that crosses the limit adds
    // the crossing, so the result stays convex and keeps its winding. A polygon wholly outside
    // ends up empty, and an empty one passes through.
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = side * (from.position[axis] - limit);
        const float toDepth = side * (to.position[axis] - limit);
        if (fromDepth >= 0) kept.push_back(from);
        // Both ends lie on one side, or one of them touches the limit. Nothing is crossed then,
        // and the division below never sees two equal depths.
        if (fromDepth * toDepth >= 0) continue;
        // Depths of 3 and -1 give 3 / 4: the crossing is three quarters of the way along.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    polygon = std::move(kept);
}

}  // namespace

Painter::Painter(Gpu& gpu, Int2 size) : gpu(gpu), size(size), clips{Rect{Vec2(0), Vec2(size)}} {}

Patch Painter::Cached(std::string_view key, const std::function<Bitmap()>& make) {
    const std::optional<Patch> patch = gpu.patches.Cached(key, make);
    return patch ? *patch : gpu.atlas.Blank();
}

std::optional<Patch> Painter::CachedIfReady(std::string_view key, const std::function<Bitmap()>& make) {
    return gpu.patches.Cached(key, make);
}

Patch Painter::Rasterised(const Sprite& sprite, Vec2 pixels) {
    // The larger ratio wins: a sprite of 100 x 50 shown at 200 x 150 gives 2 and 3, and is
    // rasterised for 3. Mirrored, negative sizes count like positive ones.
    const Vec2 scale = glm::abs(pixels) / sprite.Size();
    return SpritePatch(gpu, sprite, std::max(scale.x, scale.y));
}

void Painter::Polygon(const Patch& patch, std::span<const Vertex> corners) {
    // An empty span returns here too, so that corners[0] exists below.
    if (std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a <= 0; })) return;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    if (!Overlap(bounds, Clip())) return;

    std::vector<Vertex> clipped;
    if (!Clip().Contains(bounds.min) || !Clip().Contains(bounds.max)) {
        clipped.assign(corners.begin(), corners.end());
        for (int axis = 0; axis < 2; ++axis) {
            Cut(clipped, axis, Clip().min[axis], 1);
            Cut(clipped, axis, Clip().max[axis], -1);
        }
        // From here on `corners` views `clipped`, which therefore has to live outside this block.
        corners = clipped;
    }
    // Static, so that its memory is reused from one polygon to the next.
    static std::vector<FlatVertex> packed;
    packed.clear();
    for (const Vertex& corner : corners) packed.push_back({Vec3(corner.position, 0), corner.uv, Pack(corner.color)});
    gpu.AddFlat(patch, packed);
}

void Painter::Quad(const Patch& patch, const Mat4& toPixels, Rect rect, Color color, Rect uv) {
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 point = glm::mix(rect.min, rect.max, QuadCorners[i]);
        corners[i] = {toPixels * Vec4(point, 0, 1), glm::mix(uv.min, uv.max, QuadCorners[i]), color};
    }
    Polygon(patch, corners);
}

void Painter::DrawSprite(const Sprite& sprite, const Mat4& toPixels, Rect rect, Color color, float borderScale) {
    // What is scrolled out of sight is not rasterised either.
    const Vec2 pixelsPerUnit(glm::length(Vec2(toPixels[0])), glm::length(Vec2(toPixels[1])));
    const Vec2 center = toPixels * Vec4(rect.Center(), 0, 1);
    // Half the diagonal reaches every corner however the rectangle is rotated: 30 x 40 pixels give
    // 25.
    const float reach = glm::length(rect.Size() * pixelsPerUnit) / 2;
    if (color.a <= 0 || !Overlap({center - reach, center + reach}, Clip())) return;

    const SpriteSlices slices(sprite, rect, borderScale);
    const Patch patch = SpritePatch(gpu, sprite, slices.Scale(pixelsPerUnit));
    slices.ForEach([&](Rect piece, Rect uv) { Quad(patch, toPixels, piece, color, uv); });
}

void Painter::DrawObjects(const Object& top, const Mat4& worldToPixels, float opacity) {
    // A canvas has no use for depth, but shading needs it on the same scale as the rest.
    Mat4 deep = worldToPixels;
    // Depth takes the length of the x axis: where a unit is 50 pixels wide, it is 50 deep as well,
    // and z moves nothing sideways.
    deep[2] = Vec4(0, 0, glm::length(Vec3(worldToPixels[0])), 0);
    View view(gpu, deep, Clip());
    view.Gather(top, opacity);
    view.Draw();
}

void Painter::PushClip(Rect pixels) {
    // Each entry is already cut by those below it, so Clip() only needs the last. Every push needs
    // its pop, and the first entry has to stay.
    clips.push_back(Intersection(pixels, Clip()));
}

void Painter::PopClip() {
    clips.pop_back();
}

}  // namespace engine
