#include "game/battle/stage/world/WorldManager.h"

#include "engine/navigation/NavSurface.h"

namespace game {

REGISTER_COMPONENT(WorldManager);

void WorldManager::Bind(Binder& bind) {
    bind.Field("NavigationSurface", NavigationSurface);
    bind.Required("worldObjects", worldObjects);
    bind.Required("moveColor", moveColor);
}

void WorldManager::OnCreated() {
    const Rect floor = NavigationSurface->Bounds();
    SurfaceStartEndVectorX = {floor.min.x, floor.max.x};
    SurfaceStartEndVectorZ = {floor.min.y, floor.max.y};
}

Vec3 WorldManager::GetWorldInsidePosition(Vec3 position) const {
    return {std::clamp(position.x, SurfaceStartEndVectorX.x, SurfaceStartEndVectorX.y), position.y,
            std::clamp(position.z, SurfaceStartEndVectorZ.x, SurfaceStartEndVectorZ.y)};
}

void WorldManager::BuildNavMesh() {
    NavigationSurface->Rebuild();
}

Ref<Object> WorldManager::GetCurrentWorldTransform() const {
    return worldObjects.at(std::min<size_t>(currentWorldIndex, worldObjects.size() - 1));
}

Color WorldManager::GetMoveColor() const {
    return moveColor.at(std::min<size_t>(currentWorldIndex, moveColor.size() - 1));
}

}  // namespace game
