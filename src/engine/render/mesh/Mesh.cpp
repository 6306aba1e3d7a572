/*
 * Turns a list of parts into surfaces ready to draw. The corners around a part's points are first
 * gathered into fans, which give both the normals of a lit part and the directions in which its
 * ink hull swells. Parts of equal paint share a surface, with ink kept apart, so triangles are
 * renumbered as they are added. Last comes the ball around it all, hulls included.
 */
#include "engine/render/mesh/Mesh.h"

namespace engine {
namespace {

constexpr Color Ink{0.114f, 0.094f, 0.220f};
// How many widths the ink may reach beyond a sharp corner.
constexpr float MitreLimit = 1.8f;

// A triangle's corner, as its point sees it.
struct Wedge {
    size_t triangle;
    int corner;
    Vec3 normal;
    float angle;
    float area;
};
using Fans = std::vector<std::vector<Wedge>>;

// The cross product is twice the triangle's area long, which does for a weight, and with the dot
// product it gives the corner's angle. A triangle without area keeps a zero normal, as dividing
// would spoil every sum it joins.
Fans FansOf(const Shape& shape) {
    Fans fans(shape.points.size());
    for (size_t t = 0; t < shape.triangles.size(); ++t) {
        const Triangle& triangle = shape.triangles[t];
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 a = shape.points[triangle[(corner + 1) % 3]] - shape.points[triangle[corner]];
            const Vec3 b = shape.points[triangle[(corner + 2) % 3]] - shape.points[triangle[corner]];
            const Vec3 normal = glm::cross(a, b);
            const float area = glm::length(normal);
            fans[triangle[corner]].push_back(
                {t, corner, area > 0 ? normal / area : normal, std::atan2(area, glm::dot(a, b)), area});
        }
    }
    return fans;
}

Vec3 Direction(Vec3 sum) {
    return sum == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(sum);
}

void Append(Mesh::Surface& surface, const Shape& shape) {
    const auto first = static_cast<uint32_t>(surface.positions.size());
    surface.positions.insert(surface.positions.end(), shape.points.begin(), shape.points.end());
    for (const auto& [a, b, c] : shape.triangles) surface.triangles.push_back({a + first, b + first, c + first});
}

// A point becomes one vertex for each different normal around it. Large faces weigh more, and so stay flat.
void AppendLit(Mesh::Surface& surface, const Part& part, const Fans& fans) {
    // The slack lets level faces share a normal despite rounding, even when the crease is 0. At 50
    // degrees the limit is about 0.643, so the faces of a box, with a dot product of 0, stay
    // apart.
    const float limit = std::cos(glm::radians(part.crease)) - 1e-4f;
    const size_t firstTriangle = surface.triangles.size();
    surface.triangles.resize(firstTriangle + part.shape.triangles.size());
    for (size_t point = 0; point < fans.size(); ++point) {
        const size_t firstVertex = surface.normals.size();
        for (const Wedge& wedge : fans[point]) {
            Vec3 sum(0);
            for (const Wedge& other : fans[point]) {
                if (glm::dot(wedge.normal, other.normal) >= limit) sum += other.normal * other.angle * other.area;
            }
            const Vec3 normal = Direction(sum);
            // Wedges that gather the same neighbours add them in the same order, so their normals
            // are equal to the bit and an exact search finds the shared vertex.
            const size_t vertex = std::find(surface.normals.begin() + firstVertex, surface.normals.end(), normal) -
                                  surface.normals.begin();
            if (vertex == surface.normals.size()) {
                surface.normals.push_back(normal);
                surface.positions.push_back(part.shape.points[point]);
            }
            surface.triangles[firstTriangle + wedge.triangle][wedge.corner] = static_cast<uint32_t>(vertex);
        }
    }
}

// Swollen and inside out, so that only its far side shows, as a rim around the part.
Shape Hull(const Part& part, const Fans& fans) {
    Shape hull = part.shape;
    for (size_t point = 0; point < fans.size(); ++point) {
        Vec3 sum(0);
        float angles = 0;
        for (const Wedge& wedge : fans[point]) {
            sum += wedge.normal * wedge.angle;
            angles += wedge.angle;
        }
        if (sum == Vec3(0)) continue;
        // Moves the point so far that the faces around it shift by the ink's width. At a box
        // corner the angles add up to 4.71 and the sum is 2.72 long, so the point moves 1.73
        // widths.
        hull.points[point] += Direction(sum) * part.ink * std::min(MitreLimit, angles / glm::length(sum));
    }
    hull.TurnInsideOut();
    return hull;
}

}  // namespace

Mesh::Mesh(const std::vector<Part>& parts) {
    // A new surface may move the others in memory, so the reference must be used before the next
    // call.
    const auto surfaceFor = [this](const Paint& paint, bool isInk) -> Surface& {
        for (Surface& surface : surfaces) {
            if (surface.paint == paint && surface.isInk == isInk) return surface;
        }
        return surfaces.emplace_back(Surface{paint, isInk});
    };
    for (const Part& part : parts) {
        const Fans fans = FansOf(part.shape);
        if (part.paint.unlit) {
            Append(surfaceFor(part.paint, false), part.shape);
        } else {
            AppendLit(surfaceFor(part.paint, false), part, fans);
        }
        if (part.ink > 0) Append(surfaceFor({.color = Ink.WithAlpha(part.paint.color.a)}, true), Hull(part, fans));
    }
    if (surfaces.empty()) return;

    Vec3 low(INFINITY), high(-INFINITY);
    for (const Surface& surface : surfaces) {
        for (const Vec3 position : surface.positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
    }
    center = (low + high) / 2.0f;
    radius = glm::distance(low, high) / 2;
}

}  // namespace engine
