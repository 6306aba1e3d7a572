#include "game/battle/stage/world/WorldManager.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "game/battle/stage/flow/GameManager.h"
#include "game/battle/stage/spawn/SpawnManager.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/LifeObjectBase.h"

namespace game {
namespace {

// Middle to middle, what walkers keep between each other, and well within a blow's reach. A push, a landing or two
// units that stop side by side can bring them nearer, and are undone.
constexpr float unitSpacing = 2;
// The share of such an overlap that is undone each second.
constexpr float separationRate = 6;

bool IsWalking(const LifeObjectBase& unit) {
    return unit.GetNavMeshAgent()->enabled;
}

}  // namespace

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

// Positions are read once and written once a step, and only for the units that were eased.
void WorldManager::Update() {
    if (!GameManager::instance || GameManager::instance->isInPiece) return;
    struct Standing {
        LifeObjectBase* unit;
        Vec3 position;
        bool isWalking;
        bool isMoved = false;
    };
    std::vector<Standing> standing;
    for (const auto& unit : SpawnManager::LifeObjectList) {
        if (unit && unit->IsTouchable() && unit->object->IsShown())
            standing.push_back({unit.Get(), unit->Position(), IsWalking(*unit)});
    }
    const float share = std::min(1.0f, Time::Delta() * separationRate);
    for (size_t i = 0; i < standing.size(); ++i) {
        for (size_t j = i + 1; j < standing.size(); ++j) {
            Standing& a = standing[i];
            Standing& b = standing[j];
            const Vec3 apart = Level(a.position - b.position);
            const float distance = glm::length(apart);
            if (distance >= unitSpacing) continue;
            // Two on one spot part along the line between the sides.
            const Vec3 away = distance > 0.001f ? apart / distance : Vec3(a.unit->IsEnemy ? 1 : -1, 0, 0);
            // A walker steps aside for one that stands, and two of a kind share the step.
            const float aYields = a.isWalking == b.isWalking ? 0.5f : a.isWalking ? 1 : 0;
            const Vec3 step = away * ((unitSpacing - distance) * share);
            a.position = GetWorldInsidePosition(a.position + step * aYields);
            b.position = GetWorldInsidePosition(b.position - step * (1 - aYields));
            a.isMoved = b.isMoved = true;
        }
    }
    for (const Standing& each : standing) {
        if (each.isMoved) each.unit->object->SetPosition(each.position);
    }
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
