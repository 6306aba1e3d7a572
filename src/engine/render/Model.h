// A toon-shaded, inked solid, built from the `parts` that content lists (docs/art.md). Its `color` tints it and every
// Model below it: white leaves them alone, red flashes them, and a low alpha makes ghosts of them.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/Drawable.h"

namespace engine {

class Sculpture;

class Model : public Drawable {
public:
    void Bind(Binder& bind) override;
    void Draw(View& view, const Placement& placement) const override;

    // The colour of the parts painted `side`, here and below; without one, that of the Model above, or else blue.
    std::optional<Color> side;

private:
    std::shared_ptr<Sculpture> sculpture;
};

}  // namespace engine
