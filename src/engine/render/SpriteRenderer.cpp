/*
 * Lays a sprite over its object's rectangle and hands it to the view as quads in pixels. Draw
 * settles the rectangle and the pixel axes first, lets SpriteSlices cut the sprite, then carries
 * each piece's corners along those axes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Binder.h"
#include "engine/render/SpritePatch.h"
#include "engine/render/View.h"

namespace engine {
namespace {

// The borders of a sliced sprite are this many world units for each of its own.
constexpr float BorderScale = 0.01f;

}  // namespace

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Bind(Binder& bind) {
    FlatDrawable::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("billboard", billboard);
}

void SpriteRenderer::Draw(View& view, const Placement& placement) const {
    const Color shown = color.WithAlpha(color.a * placement.opacity);
    if (shown.a <= 0) return;

    Rect rect = object->LocalRect();
    if (rect.Size() == Vec2(0)) {
        // One unit wide with the sprite's own proportions: 64 by 32 becomes 1 by 0.5, placed so
        // that the pivot falls on the object's origin.
        const Vec2 size = sprite.Size() / sprite.Size().x;
        rect = {-size * object->Pivot(), size * (1.0f - object->Pivot())};
    }
    Vec3 right = placement.toPixels[0];
    Vec3 up = placement.toPixels[1];
    const Vec2 pixelsPerUnit(glm::length(right), glm::length(up));
    // Keeps the length of the axes but drops their turn and tilt, so all corners share the depth
    // of the object's origin.
    if (billboard) {
        right = {pixelsPerUnit.x, 0, 0};
        up = {0, pixelsPerUnit.y, 0};
    }

    const SpriteSlices slices(sprite, rect, BorderScale);
    slices.ForEach([&](Rect piece, Rect uv) {
        std::array<View::Corner, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const Vec2 point = glm::mix(piece.min, piece.max, QuadCorners[i]);
            corners[i] = {Vec3(placement.toPixels[3]) + right * point.x + up * point.y,
                          glm::mix(uv.min, uv.max, QuadCorners[i]), shown};
        }
        view.AddQuad(*this, sprite, slices.Scale(pixelsPerUnit), corners);
    });
}

}  // namespace engine
