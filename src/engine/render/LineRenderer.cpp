/*
 * Takes the points to world space where needed and leaves the ribbon itself to the base class.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Binder.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Bind(Binder& bind) {
    Ribbon::Bind(bind);
    bind.Field("points", points);
    bind.Field("worldSpace", worldSpace);
}

void LineRenderer::Draw(View& view, const Placement& placement) const {
    // A copy, since `points` has to stay in the object's space for later frames.
    std::vector<Vec3> worldPoints = points;
    if (!worldSpace) {
        for (Vec3& point : worldPoints) point = object->ToWorld(point);
    }
    DrawThrough(view, placement, worldPoints);
}

}  // namespace engine
