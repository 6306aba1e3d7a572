// Walks its object over the NavSurface to a destination, round obstacles and other walkers, facing the way it goes.
// It keeps the object's height, and accepts that others write its position.
#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace engine {

class NavAgent : public Component {
public:
    void Bind(Binder& bind) override;

    // May change every step. For a point off the floor or inside an obstacle, the nearest free one serves.
    void SetDestination(Vec3 point) { destination = point; }
    // Puts the object there at once, on or off, and forgets the destination.
    void Warp(Vec3 point);

    // Switching on never moves the object; switching off forgets the destination.
    bool enabled = true;
    float speed = 3.5f;
    // Walkers keep the sum of their radii between them.
    float radius = 0.8f;
    float acceleration = 40;
    // Degrees a second; 0 leaves the rotation alone.
    float turnSpeed = 360;

protected:
    void OnBound() override;

private:
    friend class Crowd;

    std::optional<Vec3> destination;
    // Its index in the crowd, while it is in it.
    int slot = -1;
};

}  // namespace engine
