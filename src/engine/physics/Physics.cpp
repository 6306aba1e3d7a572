/*
 * Moves bodies and tests triggers in fixed steps of game time, and casts rays at the colliders
 * that Triggers keeps. A phase hook runs Advance, which catches up on the steps now due. In each,
 * the bodies move first, so that Triggers::Step sees where they ended.
 */
#include "engine/physics/Physics.h"

#include "engine/content/ComponentType.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Triggers.h"

namespace engine {
namespace {

Roster<Body> bodies;
int64_t stepCount = 0;

const PhaseHook advance(Phase::Triggers, Physics::Advance);
const PhaseHook forget(Phase::WorldEnd, [] {
    bodies = {};
    stepCount = 0;
    Triggers::Reset();
});

}  // namespace

REGISTER_COMPONENT(Body);

void Body::OnBound() {
    glide = Glide(object);
    bodies.Add(this);
}

void Physics::Advance() {
    // Counting whole steps, not adding up frame times, keeps errors from piling up. The first step
    // falls due at half a step of time.
    while (Time::Now() * Time::StepsPerSecond + 0.5 >= static_cast<double>(stepCount + 1)) {
        ++stepCount;
        bodies.ForEach([](Body& body) {
            Object& object = *body.object;
            if (body.velocity == Vec3(0) || !object.IsShown()) return;
            body.glide.Along([&] { object.SetPosition(object.Position() + body.velocity * Time::Step); });
        });
        Triggers::Step();
    }
}

std::optional<RayHit> Physics::Raycast(Ray ray, const std::function<bool(const Collider&)>& accept) {
    ray.direction = Normalized(ray.direction);
    std::optional<RayHit> nearest;
    Triggers::Colliders().ForEach([&](Collider& collider) {
        if (!collider.Enabled() || !collider.object->IsShown()) return;
        const std::optional<float> distance = collider.WorldShape().Hit(ray);
        // A tie keeps the collider met first, and `accept` is asked only about one that would be
        // nearer.
        if (!distance || (nearest && nearest->distance <= *distance) || (accept && !accept(collider))) return;
        nearest = RayHit{collider, ray.At(*distance), *distance};
    });
    return nearest;
}

}  // namespace engine
