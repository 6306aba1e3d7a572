// A collider's geometry in the world, and the tests between such shapes.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// Either a box, or everything within `radius` of the segment from `center - reach` to `center + reach`.
struct Shape {
    static Shape Round(Vec3 center, float radius, Vec3 reach = Vec3(0));
    static Shape Box(Vec3 center, Quat rotation, Vec3 halfSize);

    // Half the size of the upright box round it.
    Vec3 Extent() const;
    // From the point to its surface; 0 or less inside.
    float Distance(Vec3 point) const;
    bool Overlaps(const Shape& other) const;
    // Having just moved by `travel`: the part of that way after which it first touched the other, if it did.
    std::optional<float> FirstTouch(Vec3 travel, const Shape& other) const;
    // The distance along a ray of unit direction; nothing for a miss or a ray from inside.
    std::optional<float> Hit(const Ray& ray) const;

    Vec3 center{0};
    Vec3 reach{0};
    float radius = 0;
    bool isBox = false;
    glm::mat3 axes{1};
    Vec3 halfSize{0};
};

}  // namespace engine
