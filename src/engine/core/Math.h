// Vectors, rotations and the few formulas that everything shares. Y is up, forward is +z and right is +x; angles are
// degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

// A zero vector stays zero.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
// 0 to 180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);

// Rolls about z, then pitches about x, then turns about y.
Quat Euler(Vec3 degrees);
// The upright rotation whose forward is `direction`; no rotation for a zero vector.
Quat LookRotation(Vec3 direction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Drops the fraction; saturates at the ends of the range, and NaN gives 0.
int ToInt(double value);

}  // namespace engine
