// A sprite in the world, in its object's x-y plane: a shadow, a cell's marker, an icon over a head. It fills the
// object's rectangle, or without one is a unit wide.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public FlatDrawable {
public:
    void Bind(Binder& bind) override;
    void Draw(View& view, const Placement& placement) const override;

    Sprite sprite;
    // Faces the camera however its object is turned.
    bool billboard = false;
};

}  // namespace engine
