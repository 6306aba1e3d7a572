/*
 * Binds an obstacle's switch and radius from content and hands it to NavSurface, which cuts the
 * hole.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/content/Binder.h"
#include "engine/navigation/NavSurface.h"

namespace engine {

REGISTER_COMPONENT(NavObstacle);

void NavObstacle::Bind(Binder& bind) {
    bind.Field("obstacleEnabled", enabled);
    bind.Field("obstacleRadius", radius);
}

void NavObstacle::OnBound() {
    NavSurface::Add(*this);
}

}  // namespace engine
