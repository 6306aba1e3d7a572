/*
 * Builds solids as points and triangles that face outwards. Most are made as a row of loops, which
 * one routine joins into a skin and turns the right way round by its volume; lathes, domes and
 * rings come to it through a turned profile, boxes and tubes with loops of their own. Slabs
 * instead fill their outline with triangles and add a back and walls. The smoothing of point lists
 * stands apart and only prepares input.
 */
#include "engine/render/mesh/Shapes.h"

#include <numeric>

namespace engine {

void Shape::Transform(const Mat4& matrix) {
    for (Vec3& point : points) point = matrix * Vec4(point, 1);
    // A mirroring matrix has a negative determinant and reverses the facing of the triangles, so
    // they are turned back.
    if (glm::determinant(matrix) < 0) TurnInsideOut();
}

void Shape::TurnInsideOut() {
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

namespace shapes {
namespace {

constexpr float Tiny = 1e-5f;

// Either one point, or as many as every other loop of the shape.
using Loop = std::vector<Vec3>;

Loop Circle(Vec3 center, Vec3 across, Vec3 along, float radius, int sides) {
    // A full loop here would put all its points in one place and give triangles without area.
    if (radius < Tiny) return {center};
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * i / sides;
        loop.push_back(center + (across * std::sin(angle) + along * std::cos(angle)) * radius);
    }
    return loop;
}

// Stretches a skin from loop to loop, which must enclose a volume.
Shape Skin(const std::vector<Loop>& loops, bool joined) {
    Shape shape;
    std::vector<uint32_t> starts;
    for (const Loop& loop : loops) {
        starts.push_back(static_cast<uint32_t>(shape.points.size()));
        shape.points.insert(shape.points.end(), loop.begin(), loop.end());
    }
    // The remainder closes a loop after its last point, and maps every index to 0 in a loop of one
    // point.
    const auto at = [&](size_t loop, size_t i) { return static_cast<uint32_t>(starts[loop] + i % loops[loop].size()); };
    // Four loops make three bands, or four when the last is joined to the first.
    for (size_t low = 0; low + (joined ? 0 : 1) < loops.size(); ++low) {
        const size_t high = (low + 1) % loops.size();
        for (size_t i = 0; i < std::max(loops[low].size(), loops[high].size()); ++i) {
            // Two triangles fill each gap between full loops. Where one loop is a single point,
            // the triangle that would use that point twice is left out, so a cap of 8 sides takes
            // 8 triangles and not 16.
            if (loops[low].size() > 1) shape.triangles.push_back({at(low, i), at(low, i + 1), at(high, i)});
            if (loops[high].size() > 1) shape.triangles.push_back({at(low, i + 1), at(high, i + 1), at(high, i)});
        }
    }
    // Adds up six times the signed volume, which is negative when the faces look inwards. Callers
    // may thus list loops in either direction: a dome's run downwards, a cone's upwards.
    float volume = 0;
    for (const auto& [a, b, c] : shape.triangles) {
        volume += glm::dot(shape.points[a], glm::cross(shape.points[b], shape.points[c]));
    }
    if (volume < 0) shape.TurnInsideOut();
    return shape;
}

// Positive when the way from a through b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area: (0, 0), (1, 0), (0, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Fills an anticlockwise outline by cutting off ears, the smallest first, which keeps the triangles compact.
std::vector<Triangle> Fill(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](size_t i) {
        return Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    std::vector<Triangle> triangles;
    // Each pass cuts one corner, so n corners give n - 2 triangles. If no corner qualifies, `best`
    // stays 0 and the first is cut, which ensures that the loop ends.
    while (left.size() >= 3) {
        size_t best = 0;
        float shortest = INFINITY;
        for (size_t i = 0; i < left.size(); ++i) {
            const Triangle ear = earAt(i);
            const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
            if (Turn(a, b, c) <= 0 || glm::distance(a, c) >= shortest) continue;
            const bool blocked = std::ranges::any_of(left, [&](uint32_t other) {
                const Vec2 p = outline[other];
                // Points are compared by position, so a point that lies exactly on a corner does
                // not block the ear. One on its edge does.
                return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
            });
            if (blocked) continue;
            best = i;
            shortest = glm::distance(a, c);
        }
        triangles.push_back(earAt(best));
        left.erase(left.begin() + best);
    }
    return triangles;
}

}  // namespace

Shape Lathe(const std::vector<Vec2>& profile, int sides, bool joined) {
    std::vector<Loop> loops;
    // The caps are fans around a point on the axis. If the profile itself starts there, two single
    // points meet and add no triangle.
    if (!joined) loops.push_back({{0, profile.front().y, 0}});
    for (const Vec2 point : profile) loops.push_back(Circle({0, point.y, 0}, {1, 0, 0}, {0, 0, 1}, point.x, sides));
    if (!joined) loops.push_back({{0, profile.back().y, 0}});
    return Skin(loops, joined);
}

Shape Dome(float radius, float degrees, int sides) {
    // Steps down the side are about as long as those around it: 20 sides give 10 steps for a whole
    // ball and 5 for half.
    const int steps = std::max(2, static_cast<int>(std::round(sides * degrees / 360)));
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(degrees) * i / steps;
        profile.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
    return Lathe(profile, sides);
}

Shape Ring(float radius, float thickness, int sides, int tubeSides) {
    const Loop section = Circle({radius, 0, 0}, {0, 1, 0}, {1, 0, 0}, thickness, tubeSides);
    // The cross-section is a circle away from the axis, and joining its ends leaves no place for
    // caps.
    return Lathe({section.begin(), section.end()}, sides, true);
}

Shape Box(Vec3 size, float rounding, int sides) {
    // Staying below half the size keeps the core above zero, so the four corners of a loop never
    // meet.
    rounding = std::min({rounding, size.x * 0.499f, size.y * 0.499f, size.z * 0.499f});
    const Vec3 core = size / 2.0f - rounding;
    const int steps = rounding > 0 ? std::max(2, sides / 4) : 0;
    const auto quarter = [steps](int step) { return steps ? Pi / 2 * step / steps : 0; };

    std::vector<Loop> loops{{{0, size.y / 2, 0}}};
    // Each half gives steps + 1 loops, and the band between the halves forms the upright sides.
    // With 2 steps there are 6 loops of 12 points; without rounding, 2 loops of 4.
    for (int half = 0; half < 2; ++half) {
        for (int row = 0; row <= steps; ++row) {
            const float down = half * Pi / 2 + quarter(row);
            // The flat top keeps a sliver of a radius, so that every loop has the same count of distinct points.
            const float reach = rounding * std::max(std::sin(down), 0.02f);
            const float height = (half ? -core.y : core.y) + rounding * std::cos(down);
            Loop& loop = loops.emplace_back();
            for (int corner = 0; corner < 4; ++corner) {
                // The corners follow the angle, from +z by way of +x, so that the loop does not
                // cross itself.
                const Vec2 pivot(corner < 2 ? core.x : -core.x, corner % 3 == 0 ? core.z : -core.z);
                for (int step = 0; step <= steps; ++step) {
                    const float round = corner * Pi / 2 + quarter(step);
                    loop.push_back({pivot.x + reach * std::sin(round), height, pivot.y + reach * std::cos(round)});
                }
            }
        }
    }
    loops.push_back({{0, -size.y / 2, 0}});
    return Skin(loops, false);
}

Shape Slab(std::vector<Vec2> outline, float depth) {
    const auto count = static_cast<uint32_t>(outline.size());
    float area = 0;
    // Twice the signed area, negative for a clockwise outline, which Fill could not cut.
    for (uint32_t i = 0; i < count; ++i) area += Turn(Vec2(0), outline[i], outline[(i + 1) % count]);
    if (area < 0) std::reverse(outline.begin(), outline.end());

    Shape shape{.triangles = Fill(outline)};
    for (const Vec2 point : outline) shape.points.emplace_back(point, depth / 2);
    if (depth <= 0) return shape;

    for (const Vec2 point : outline) shape.points.emplace_back(point, -depth / 2);
    // Loops over a copy, since the list grows. The back swaps two corners to face -z. A square
    // ends up with 12 triangles: 2 in front, 2 behind and 8 in its walls.
    for (const auto& [a, b, c] : std::vector(shape.triangles))
        shape.triangles.push_back({a + count, c + count, b + count});
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        shape.triangles.push_back({i, i + count, next});
        shape.triangles.push_back({next, i + count, next + count});
    }
    return shape;
}

Shape Tube(const std::vector<Vec4>& path, int sides) {
    std::vector<Loop> loops;
    Vec3 across(0);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 center = path[i];
        // Smoothing can swing below zero: radii of 1, 0, 0, 1 give -0.125 halfway.
        const float radius = std::max(path[i].w, 0.0f);
        // From the point before to the point after, so a bend is cut evenly; an end uses its one
        // neighbour.
        const Vec3 heading = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0]);
        // Carried along from loop to loop, so that the hose does not twist.
        if (i == 0) across = std::abs(heading.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
        across = Normalized(across - heading * glm::dot(across, heading));

        const auto add = [&](float ahead, float share) {
            loops.push_back(
                Circle(center + heading * radius * ahead, across, glm::cross(heading, across), radius * share, sides));
        };
        // Rounds the end: with a radius of 0.5, the tip lies 0.45 beyond the point and a loop of
        // radius 0.35 lies 0.3 beyond.
        if (i == 0 && radius >= Tiny) {
            add(-0.9f, 0);
            add(-0.6f, 0.7f);
        }
        add(0, 1);
        if (i + 1 == path.size() && radius >= Tiny) {
            add(0.6f, 0.7f);
            add(0.9f, 0);
        }
    }
    return Skin(loops, false);
}

std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed curve takes missing neighbours from its other end, and an open one repeats its end
    // point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec4> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // Catmull-Rom.
        const Vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // Stops short of the next point, which starts the next piece. Four points at 2 steps give
        // 8 when closed, and 7 when open, with the last point added below.
        for (int step = 0; step < steps; ++step) {
            const float t = 1.0f * step / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace shapes
}  // namespace engine
