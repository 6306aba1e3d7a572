/*
 * Binds an agent's settings from content and hands it to NavSurface.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/content/Binder.h"
#include "engine/navigation/NavSurface.h"

namespace engine {

REGISTER_COMPONENT(NavAgent);

void NavAgent::Bind(Binder& bind) {
    bind.Field("agentEnabled", enabled);
    bind.Field("agentSpeed", speed);
    bind.Field("agentRadius", radius);
    bind.Field("agentAcceleration", acceleration);
    bind.Field("agentTurnSpeed", turnSpeed);
}

void NavAgent::OnBound() {
    NavSurface::Add(*this);
}

void NavAgent::Warp(Vec3 point) {
    object->SetPosition(point);
    // Left in place, the old destination would have the crowd walk the object away again.
    destination.reset();
}

}  // namespace engine
