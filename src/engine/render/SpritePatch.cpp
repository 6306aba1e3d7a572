/*
 * Chooses the pixel size at which a sprite is rasterised, and works out the grid for stretching
 * one. SpritePatch rounds the wanted size up to a step, so nearby scales ask for the same picture;
 * the SpriteSlices constructor lays out edges and texture coordinates, which Scale and ForEach
 * then read.
 */
#include "engine/render/SpritePatch.h"

#include "engine/render/gl/Gpu.h"

namespace engine {
namespace {

constexpr float StepsPerDoubling = 3;
constexpr float FewestPixels = 16;
constexpr float MostPortraitPixels = 1024;
// So that two backdrops with their padding share a shelf of the atlas; a shelf each would cost a second page.
constexpr float MostPixels = Atlas::PageSize / 2 - 8;

}  // namespace

Patch SpritePatch(Gpu& gpu, const Sprite& sprite, float scale) {
    if (!sprite) return {};
    const Sprite::Source& source = sprite.Get();
    const bool isPortrait = !source.model.empty();
    const float longest = std::max(source.size.x, source.size.y);
    const float wanted =
        std::min(std::max(FewestPixels, longest * scale), isPortrait ? MostPortraitPixels : source.mostPixels);
    // Three steps to a doubling: for 100 pixels, 19.92 rounds up to 20, and 2^(20/3) is about 102.
    // The 0.01 keeps a size already on a step, such as 128, from slipping to the next.
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * StepsPerDoubling - 0.01f) / StepsPerDoubling);
    return gpu.patches.Picture(source, std::min(stepped, MostPixels));
}

SpriteSlices::SpriteSlices(const Sprite& sprite, Rect rect, float borderScale) {
    const Vec4 borders = sprite.Borders();
    // Borders come as left, top, right, bottom, while y runs upwards here, so the bottom belongs
    // to the low corner.
    const Vec2 low(borders.x, borders.w);
    const Vec2 high(borders.z, borders.y);
    const Vec2 room = glm::abs(rect.Size());
    for (int axis = 0; axis < 2; ++axis) {
        // Borders shrink together when they do not fit: 24 and 24 in a room of 24 are scaled by at
        // most 0.5.
        if (low[axis] + high[axis] > 0) borderScale = std::min(borderScale, room[axis] / (low[axis] + high[axis]));
    }
    stretch = borders == Vec4(0) ? room / sprite.Size() : Vec2(borderScale);

    // The sign insets the borders correctly in a flipped rectangle too.
    const Vec2 inwards = glm::sign(rect.Size()) * borderScale;
    edges[0] = rect.min;
    edges[1] = rect.min + low * inwards;
    edges[2] = rect.max - high * inwards;
    edges[3] = rect.max;
    uvs[0] = Vec2(0);
    uvs[1] = low / sprite.Size();
    uvs[2] = 1.0f - high / sprite.Size();
    uvs[3] = Vec2(1);
}

float SpriteSlices::Scale(Vec2 pixelsPerUnit) const {
    return std::max(stretch.x * pixelsPerUnit.x, stretch.y * pixelsPerUnit.y);
}

void SpriteSlices::ForEach(const std::function<void(Rect, Rect)>& visit) const {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect piece{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            // Without borders the outer rows and columns are empty, which leaves just the middle
            // piece.
            if (piece.Size().x == 0 || piece.Size().y == 0) continue;
            visit(piece, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

}  // namespace engine
