/*
 * Turns directions and angles into rotations and limits how far a step may go, with a defined
 * answer for zero vectors and out-of-range numbers.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // When both points are equal and maxDistance is negative, only the second test prevents a
    // division by zero.
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Adding 0.0f turns a dot product of -0 into +0; atan2(0, -0) would give 180 degrees instead
    // of 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Quat LookRotation(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return Euler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z + 0.0f), 0)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence abs; rounding can push the dot
    // product past 1, where acos gives NaN.
    const float angle = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return angle <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
