/*
 * Runs the navigation step: holes are matched to the obstacles, the mesh is rebuilt where they
 * changed, and then the crowd walks. Agents and obstacles join rosters that belong to no surface,
 * so they may be bound before there is one; the end of the world empties both. The mesh and crowd
 * are made at the first step in which time passes, from the bounds at that moment.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/content/Binder.h"
#include "engine/core/World.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavObstacle.h"

namespace engine {
namespace {

// How far an obstacle may be pushed before its hole follows unasked.
constexpr float HoleLag = 0.3f;

Roster<NavAgent> agents;
Roster<NavObstacle> obstacles;

const PhaseHook advance(Phase::Navigation, [] {
    if (NavSurface::instance) NavSurface::instance->Advance();
});
const PhaseHook forget(Phase::WorldEnd, [] {
    agents = {};
    obstacles = {};
});

bool IsStanding(const NavObstacle& obstacle) {
    return obstacle.enabled && obstacle.object->IsShown();
}

struct Hole {
    Ref<NavObstacle> obstacle;
    Vec2 center;
    unsigned handle;
};

}  // namespace

// The crowd keeps a reference to the mesh, so the mesh must be declared before it.
struct NavSurface::Parts {
    explicit Parts(Rect floor) : mesh(floor), crowd(mesh) {}

    NavMesh mesh;
    Crowd crowd;
    std::vector<Hole> holes;
};

REGISTER_COMPONENT(NavSurface);

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Bind(Binder& bind) {
    bind.Field("floor", floor);
    bind.Field("clearance", clearance);
    if (!(std::min(floor.x, floor.y) >= 1 && std::max(floor.x, floor.y) <= 200)) {
        bind.Fail("a floor's sides are from 1 to 200 long");
    }
}

Rect NavSurface::Bounds() const {
    const Vec2 center = OnFloor(object->Position());
    return {center - floor / 2.0f, center + floor / 2.0f};
}

void NavSurface::Add(NavAgent& agent) {
    agents.Add(agent);
}

void NavSurface::Add(NavObstacle& obstacle) {
    obstacles.Add(obstacle);
}

// Agents come last, so that one who has just stopped standing does not start inside its own hole.
void NavSurface::Advance() {
    if (Time::Delta() <= 0) return;
    if (!parts) parts = std::make_unique<Parts>(Bounds());
    UpdateHoles();
    // The argument is evaluated first, so the crowd already walks on the mesh with this step's
    // holes.
    parts->crowd.Advance(agents, parts->mesh.Update());
}

void NavSurface::UpdateHoles() {
    // After Rebuild, a hole stays only if its obstacle has not moved at all; the request lasts for
    // one step.
    const float lag = std::exchange(dirty, false) ? 0 : HoleLag;
    // This goes before the adding below: an obstacle pushed 0.4 loses its hole here and, now
    // without one, gets a new one in the same step.
    std::erase_if(parts->holes, [&](const Hole& hole) {
        const bool stays = hole.obstacle && IsStanding(*hole.obstacle) &&
                           glm::distance(hole.center, OnFloor(hole.obstacle->object->Position())) <= lag;
        if (!stays) parts->mesh.RemoveHole(hole.handle);
        return !stays;
    });
    obstacles.ForEach([&](NavObstacle& obstacle) {
        const auto isItsHole = [&](const Hole& hole) { return hole.obstacle.Get() == &obstacle; };
        if (!IsStanding(obstacle) || std::ranges::any_of(parts->holes, isItsHole)) return;
        const Vec2 center = OnFloor(obstacle.object->Position());
        parts->holes.push_back({obstacle, center, parts->mesh.AddHole(center, obstacle.radius + clearance)});
    });
}

}  // namespace engine
