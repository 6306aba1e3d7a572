// The base of everything that cameras see: models, world sprites, particles and lines.
#pragma once

#include "engine/core/Visual.h"

namespace engine {

class View;
struct Placement;

class Drawable : public Visual {
public:
    virtual void Draw(View& view, const Placement& placement) const = 0;
};

// Something flat. It is hidden by the models in front of it, and flat things cover each other by `order`, then by
// distance.
class FlatDrawable : public Drawable {
public:
    void Bind(Binder& bind) override;

    int order = 0;
    // From 0, which covers what is behind, to 1, which only adds light to it.
    float glow = 0;
    // World units by which it counts as nearer to the camera, so that a spark inside a head still shows.
    float nearer = 0;
};

}  // namespace engine
