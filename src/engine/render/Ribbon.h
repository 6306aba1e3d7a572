// A band through points of the world that always faces the camera: what lines and trails have in common.
#pragma once

#include <optional>
#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class Ribbon : public FlatDrawable {
public:
    void Bind(Binder& bind) override;

    float startWidth = 0.2f;
    float endWidth = 0.2f;
    // What `color` is multiplied by at the far end.
    Color endColor;
    // Runs along the band, left to right; without one the band is plain.
    Sprite sprite;
    // How often the sprite repeats along the band, and by how much of itself it is slid. Only x counts.
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

protected:
    void DrawThrough(View& view, const Placement& placement, std::span<const Vec3> worldPoints) const;
};

}  // namespace engine
