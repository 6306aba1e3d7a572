// Keeps the world's colliders, finds which of them have come into or left each zone, and tells the zones' listeners.
#pragma once

#include "engine/core/Roster.h"
#include "engine/physics/Collider.h"

namespace engine {

class Triggers {
public:
    static void Add(Collider& collider);
    static Roster<Collider>& Colliders();
    static void Step();
    static void Reset();

private:
    struct Placed;
    struct Report;
    struct Reports;

    static Placed Place(Collider& collider);
    static void Sense(const Placed& zone, const std::vector<Placed>& candidates, Reports& reports);
    static void Send(const std::vector<Report>& reports, void (TriggerListener::*tell)(Collider&));
};

}  // namespace engine
