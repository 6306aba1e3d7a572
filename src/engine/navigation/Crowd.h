// The agents that are walking on a NavMesh. Detour steers them; this keeps its picture of each in step with whatever
// the game has done to it meanwhile.
#pragma once

#include <vector>

#include "engine/core/Roster.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class Crowd {
public:
    explicit Crowd(const NavMesh& mesh);
    ~Crowd();

    void Advance(Roster<NavAgent>& agents, bool meshChanged);

private:
    // At the index of its agent in Detour's crowd.
    struct Walker {
        Ref<NavAgent> agent;
        bool admitted = false;
        // Where its object was left, to tell when somebody else has moved it.
        Vec2 position{0};
        // The destination for which its path was found.
        std::optional<Vec2> plannedFor;
    };

    void Prepare(NavAgent& agent, bool meshChanged);
    // Puts Detour's agent where the object is. One that stands off the mesh takes a step towards it instead.
    bool Seat(NavAgent& agent);
    // Whether every polygon of its path is still there after the mesh has changed.
    bool KeepsItsPath(NavAgent& agent);
    // Moves Detour's agent along the mesh to where the object has been nudged, keeping its path. False when it cannot
    // get there that way, and must be seated anew.
    bool Slide(NavAgent& agent);
    void Dismiss(NavAgent& agent);
    void Steer(Walker& walker, dtCrowdAgent& steered);
    void Plan(dtCrowdAgent& steered, Vec2 destination) const;
    void Follow(Walker& walker, const dtCrowdAgent& steered) const;

    const NavMesh& mesh;
    std::unique_ptr<dtCrowd> crowd;
    std::vector<Walker> walkers;
};

}  // namespace engine
