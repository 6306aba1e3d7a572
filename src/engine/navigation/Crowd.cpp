#include "engine/navigation/Crowd.h"

#include <recastnavigation/DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int MaxWalkers = 128;
constexpr float MaxRadius = 1.5f;
// Fewer than a corridor of Detour's crowd holds.
constexpr int MaxPath = 128;
// Nearer than this to the mesh is on it.
constexpr float OnMesh = 0.01f;
constexpr float Arrived = 0.05f;
// A destination that has moved less than this keeps its path.
constexpr float Replan = 0.25f;
// Seconds ahead that walkers look to avoid each other.
constexpr float Foresight = 0.5f;

Vec2 FloorPoint(const float* point) {
    return OnFloor(glm::make_vec3(point));
}

void Halt(dtCrowdAgent& steered) {
    steered.targetState = DT_CROWDAGENT_TARGET_NONE;
    std::ranges::fill(steered.dvel, 0.0f);
}

void MoveTo(Object& object, Vec2 point) {
    object.SetPosition(AtHeight(point, object.Position().y));
}

}  // namespace

Crowd::Crowd(const NavMesh& mesh) : mesh(mesh), crowd(std::make_unique<dtCrowd>()), walkers(MaxWalkers) {
    if (!crowd->init(MaxWalkers, MaxRadius, &mesh.Mesh())) throw std::bad_alloc();
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.horizTime = Foresight;
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

void Crowd::Advance(Roster<NavAgent>& agents, bool meshChanged) {
    for (int slot = 0; slot < MaxWalkers; ++slot) {
        if (!walkers[slot].admitted || walkers[slot].agent) continue;
        crowd->removeAgent(slot);
        walkers[slot] = {};
    }
    agents.ForEach([&](NavAgent& agent) { Prepare(agent, meshChanged); });
    if (std::ranges::none_of(walkers, &Walker::admitted)) return;
    crowd->update(Time::Delta(), nullptr);

    for (int slot = 0; slot < MaxWalkers; ++slot) {
        if (walkers[slot].agent) Follow(walkers[slot], *crowd->getAgent(slot));
    }
}

void Crowd::Prepare(NavAgent& agent, bool meshChanged) {
    if (agent.slot >= 0 && !(walkers[agent.slot].agent == &agent)) agent.slot = -1;
    if (!agent.enabled || !agent.object->IsShown()) {
        agent.destination.reset();
        return Dismiss(agent);
    }
    const bool isSeated = agent.slot >= 0 && (!meshChanged || KeepsItsPath(agent)) &&
                          (walkers[agent.slot].position == OnFloor(agent.object->Position()) || Slide(agent));
    if (!isSeated && !Seat(agent)) return Dismiss(agent);
    Steer(walkers[agent.slot], *crowd->getEditableAgent(agent.slot));
}

bool Crowd::Seat(NavAgent& agent) {
    const Vec2 position = OnFloor(agent.object->Position());
    const std::optional<NavMesh::Spot> spot = mesh.Nearest(position);
    if (!spot) return false;
    const Vec3 point = AtHeight(spot->point);
    if (glm::distance(spot->point, position) > OnMesh) {
        MoveTo(*agent.object, OnFloor(MoveTowards(AtHeight(position), point, agent.speed * Time::Delta())));
        return false;
    }

    const dtCrowdAgentParams params{};
    if (agent.slot < 0) agent.slot = crowd->addAgent(&point.x, &params);
    if (agent.slot < 0) return false;
    walkers[agent.slot] = {agent, true, position};
    dtCrowdAgent& steered = *crowd->getEditableAgent(agent.slot);
    std::copy_n(&point.x, 3, steered.npos);
    steered.state = DT_CROWDAGENT_STATE_WALKING;
    steered.corridor.reset(spot->polygon, steered.npos);
    steered.boundary.reset();
    Halt(steered);
    return true;
}

// A hole that comes or goes builds its tiles anew, and only what lay on them is lost.
bool Crowd::KeepsItsPath(NavAgent& agent) {
    return crowd->getEditableAgent(agent.slot)->corridor.isValid(MaxPath, &mesh.Query(), &mesh.Filter());
}

// Seating anew would find the polygon, the path and the walls all over again, for what is mostly a nudge of a few
// centimetres by the game.
bool Crowd::Slide(NavAgent& agent) {
    const Vec2 position = OnFloor(agent.object->Position());
    dtCrowdAgent& steered = *crowd->getEditableAgent(agent.slot);
    const Vec3 point = AtHeight(position);
    if (!steered.corridor.movePosition(&point.x, &mesh.Query(), &mesh.Filter())) return false;
    if (glm::distance(FloorPoint(steered.corridor.getPos()), position) > OnMesh) return false;
    std::copy_n(steered.corridor.getPos(), 3, steered.npos);
    walkers[agent.slot].position = position;
    return true;
}

void Crowd::Dismiss(NavAgent& agent) {
    if (agent.slot < 0) return;
    crowd->removeAgent(agent.slot);
    walkers[std::exchange(agent.slot, -1)] = {};
}

void Crowd::Steer(Walker& walker, dtCrowdAgent& steered) {
    const NavAgent& agent = *walker.agent;
    if (!agent.destination) {
        walker.plannedFor.reset();
        Halt(steered);
        std::ranges::fill(steered.vel, 0.0f);
    } else if (const Vec2 destination = OnFloor(*agent.destination);
               !walker.plannedFor || glm::distance(*walker.plannedFor, destination) > Replan) {
        walker.plannedFor = destination;
        Plan(steered, destination);
    }
    if (glm::distance(FloorPoint(steered.npos), FloorPoint(steered.targetPos)) < Arrived) Halt(steered);

    const bool isUnderway = steered.targetState != DT_CROWDAGENT_TARGET_NONE && agent.speed > 0;
    steered.params = {.radius = agent.radius,
                      .height = 2,
                      .maxAcceleration = agent.acceleration,
                      .maxSpeed = std::max(agent.speed, 0.0f),
                      .collisionQueryRange = agent.radius * 4,
                      .pathOptimizationRange = 12};
    if (isUnderway) steered.params.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;
}

// The path is found here and now: the crowd's own requests take several steps, and would never finish for a destination
// that keeps moving.
void Crowd::Plan(dtCrowdAgent& steered, Vec2 destination) const {
    std::optional<NavMesh::Spot> goal = mesh.Nearest(destination);
    if (goal && glm::distance(goal->point, destination) > OnMesh) {
        // All of a hole's rim is as near to its middle; this picks the walker's side.
        goal = mesh.Nearest(OnFloor(MoveTowards(AtHeight(destination), glm::make_vec3(steered.npos), 0.5f)));
    }
    if (!goal) return Halt(steered);

    const Vec3 point = AtHeight(goal->point);
    dtPolyRef path[MaxPath];
    int length = 0;
    mesh.Query().findPath(steered.corridor.getFirstPoly(), goal->polygon, steered.npos, &point.x, &mesh.Filter(), path,
                          &length, MaxPath);
    if (length == 0) return Halt(steered);

    // A path that does not get there ends as near as it can.
    steered.targetRef = path[length - 1];
    mesh.Query().closestPointOnPoly(steered.targetRef, &point.x, steered.targetPos, nullptr);
    steered.corridor.setCorridor(steered.targetPos, path, length);
    steered.targetState = DT_CROWDAGENT_TARGET_VALID;
}

void Crowd::Follow(Walker& walker, const dtCrowdAgent& steered) const {
    Object& object = *walker.agent->object;
    const Vec3 velocity = glm::make_vec3(steered.vel);
    const Vec2 point = FloorPoint(steered.npos);
    if (velocity == Vec3(0) && glm::distance(point, walker.position) <= OnMesh) return;

    MoveTo(object, point);
    walker.position = OnFloor(object.Position());
    if (SquaredLength(velocity) > 0.01f) {
        const Quat heading = LookRotation(AtHeight(OnFloor(velocity)));
        object.SetRotation(RotateTowards(object.Rotation(), heading, walker.agent->turnSpeed * Time::Delta()));
    }
}

}  // namespace engine
