/*
 * Builds round and box shapes and finds whether, when and how far apart they meet. Overlaps picks
 * one of three pair tests by the kinds of the two shapes, and touching counts as overlap.
 * FirstTouch repeats Overlaps along a movement, and Hit searches along a ray by Distance.
 */
#include "engine/physics/Shape.h"

namespace engine {
namespace {

// Where on the segment `±reach` the point lies nearest, from -1 to 1.
float NearestOnSegment(Vec3 reach, Vec3 point) {
    const float squared = SquaredLength(reach);
    // A reach of zero, a plain ball, would divide by zero. For reach (2, 0, 0) the point (3, 1, 0)
    // gives 6/4, which is held to the end at 1.
    return squared > 0 ? std::clamp(glm::dot(point, reach) / squared, -1.0f, 1.0f) : 0;
}

// Where a convex function is lowest.
template <class Function>
float Lowest(float low, float high, Function function) {
    // Each round drops a third that cannot hold the lowest point; 32 rounds leave about two
    // millionths of the range.
    for (int round = 0; round < 32; ++round) {
        const float third = (high - low) / 3;
        if (function(low + third) <= function(high - third)) {
            high -= third;
        } else {
            low += third;
        }
    }
    return (low + high) / 2;
}

bool RoundsOverlap(const Shape& a, const Shape& b) {
    const Vec3 apart = b.center - a.center;
    const Vec3 normal = glm::cross(a.reach, b.reach);
    const float skew = SquaredLength(normal);
    // Where a's endless line comes nearest to b's. Parallel lines or a ball leave no normal to
    // divide by, and a's middle then serves as the guess.
    const float onLine = skew > 1e-8f ? glm::dot(glm::cross(apart, b.reach), normal) / skew : 0;
    const Vec3 guess = a.reach * std::clamp(onLine, -1.0f, 1.0f);
    // Clamping may have spoilt the guess, so b's nearest point to it is found, and Distance then
    // finds a's nearest point again.
    return a.Distance(b.center + b.reach * NearestOnSegment(b.reach, guess - apart)) <= b.radius;
}

bool BoxOverlapsRound(const Shape& box, const Shape& round) {
    const auto distance = [&](float along) { return box.Distance(round.center + round.reach * along); };
    return distance(round.reach == Vec3(0) ? 0 : Lowest(-1, 1, distance)) <= round.radius;
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](Vec3 axis) {
        const auto width = [axis](const Shape& box) { return glm::dot(glm::abs(axis * box.axes), box.halfSize); };
        // The cross product of two parallel axes is near zero, where rounding could pass for a gap
        // without the margin.
        return std::abs(glm::dot(b.center - a.center, axis)) > width(a) + width(b) + 1e-6f;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

float Thickness(const Shape& shape) {
    return shape.isBox ? std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z}) : shape.radius;
}

}  // namespace

Shape Shape::Round(Vec3 center, float radius, Vec3 reach) {
    return {.center = center, .reach = reach, .radius = radius};
}

Shape Shape::Box(Vec3 center, Quat rotation, Vec3 halfSize) {
    return {.center = center, .isBox = true, .axes = glm::mat3_cast(rotation), .halfSize = halfSize};
}

Vec3 Shape::Extent() const {
    if (!isBox) return glm::abs(reach) + radius;
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

float Shape::Distance(Vec3 point) const {
    point -= center;
    // With the point on the left, the product gives its place along the box's own axes. Inside a
    // box the result is 0, while a round shape goes below 0.
    if (isBox) return glm::length(glm::max(glm::abs(point * axes) - halfSize, 0.0f));
    return glm::distance(point, reach * NearestOnSegment(reach, point)) - radius;
}

bool Shape::Overlaps(const Shape& other) const {
    if (isBox) return other.isBox ? BoxesOverlap(*this, other) : BoxOverlapsRound(*this, other);
    return other.isBox ? BoxOverlapsRound(other, *this) : RoundsOverlap(*this, other);
}

// In strides so much shorter than the two are thick that only the slightest graze slips through.
std::optional<float> Shape::FirstTouch(Vec3 travel, const Shape& other) const {
    const float stride = std::max((Thickness(*this) + Thickness(other)) / 4, 0.01f);
    const int strides = std::clamp(ToInt(std::ceil(glm::length(travel) / stride)), 1, 4096);
    Shape moving = *this;
    for (int i = 1; i <= strides; ++i) {
        const float part = static_cast<float>(i) / static_cast<float>(strides);
        // The shape already stands at the end of its way. Two balls of radius 0.5 take strides of
        // 0.25, so a travel of 1 is tried at 0.25, 0.5, 0.75 and 1. Without travel only the end is
        // tried.
        moving.center = center - travel * (1 - part);
        if (moving.Overlaps(other)) return part;
    }
    return std::nullopt;
}

// Every shape is convex, so the distance to it falls until the ray comes closest and then rises.
std::optional<float> Shape::Hit(const Ray& ray) const {
    const auto distance = [&](float along) { return Distance(ray.At(along)); };
    const float middle = glm::dot(center - ray.origin, ray.direction);
    const float bound = glm::length(Extent());
    if (middle + bound < 0 || glm::distance(ray.At(middle), center) > bound || distance(0) <= 0) return std::nullopt;

    constexpr float skin = 1e-4f;
    float outside = std::max(middle - bound, 0.0f);
    float inside = Lowest(outside, middle + bound, distance);
    // The search may stop just beside a very thin shape, hence the skin. The negated test makes
    // NaN a miss too.
    if (!(distance(inside) <= skin)) return std::nullopt;
    // Halving keeps `inside` within the skin, so it closes in on the near surface and not on the
    // deepest point.
    for (int round = 0; round < 24; ++round) {
        const float between = (outside + inside) / 2;
        (distance(between) <= skin ? inside : outside) = between;
    }
    return inside;
}

}  // namespace engine
