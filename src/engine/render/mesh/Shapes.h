// The bare solids that models are built from. `sides` is how many flat sides make a full circle.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Seen so that (b - a) x (c - a) points outwards.
using Triangle = std::array<uint32_t, 3>;

struct Shape {
    void Transform(const Mat4& matrix);
    void TurnInsideOut();

    std::vector<Vec3> points;
    std::vector<Triangle> triangles;
};

namespace shapes {

// A profile of (radius, height) points turned about y. Its ends are capped, or else joined to each other.
Shape Lathe(const std::vector<Vec2>& profile, int sides, bool joined = false);
// The top of a ball, down to that many degrees from the pole.
Shape Dome(float radius, float degrees, int sides);
// Lying flat, about y.
Shape Ring(float radius, float thickness, int sides, int tubeSides);
Shape Box(Vec3 size, float rounding, int sides);
// An outline in the x-y plane made thick; without depth, a decal that faces +z.
Shape Slab(std::vector<Vec2> outline, float depth);
// A hose through (x, y, z, radius) points, with rounded ends.
Shape Tube(const std::vector<Vec4>& path, int sides);

// A curve through the points, with `steps` pieces between each two.
std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, int steps, bool closed);

}  // namespace shapes
}  // namespace engine
