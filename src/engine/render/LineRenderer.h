// A beam, a rope or a bolt: a ribbon through the points that its owner sets.
#pragma once

#include <vector>

#include "engine/render/Ribbon.h"

namespace engine {

class LineRenderer : public Ribbon {
public:
    void Bind(Binder& bind) override;
    void Draw(View& view, const Placement& placement) const override;

    std::vector<Vec3> points;
    // Otherwise the points are in its object's own space.
    bool worldSpace = true;
};

}  // namespace engine
