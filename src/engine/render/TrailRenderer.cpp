/*
 * Marks the object's position as time passes, and draws a ribbon from where it is now back through
 * the marks.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/content/Binder.h"

namespace engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Bind(Binder& bind) {
    Ribbon::Bind(bind);
    bind.Field("time", time);
}

void TrailRenderer::LateUpdate() {
    // While time stands still no mark is added, since none would grow old enough to be dropped.
    if (enabled && Time::Delta() > 0) marks.push_front({Time::Now(), object->Position()});
    while (!marks.empty() && marks.back().time < Time::Now() - time) marks.pop_back();
}

void TrailRenderer::Draw(View& view, const Placement& placement) const {
    std::vector<Vec3> points{object->Position()};
    for (const Mark& mark : marks) points.push_back(mark.position);
    DrawThrough(view, placement, points);
}

}  // namespace engine
