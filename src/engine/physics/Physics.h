// The trigger step, which moves bodies and reports overlaps sixty times a second of game time, and ray casts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

class Physics {
public:
    // The nearest collider that is on and shown, among those that `accept` takes. One that holds the ray's origin is
    // not hit.
    static std::optional<RayHit> Raycast(Ray ray, const std::function<bool(const Collider&)>& accept = {});

    // Only the world calls it.
    static void Advance();
};

}  // namespace engine
