/*
 * Turns the numbers of one entry into a call to the builder of the matching solid. The count of
 * sides follows from the solid's size and the detail, unless the entry gives its own. Along the
 * way the reader also adjusts the part it was handed: round solids raise the crease, and flat ones
 * drop the ink. The part's ink must therefore be set before the reading, not after it.
 */
#include "engine/render/mesh/ReadShape.h"

#include "engine/content/Read.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {
namespace {

constexpr float SidesOfUnitCircle = 19;
// Above the 45 degrees between the sides of the roughest rod.
constexpr float EdgeCrease = 50;
constexpr float NoCrease = 180;

class ShapeReader {
public:
    ShapeReader(const Data& entry, float detail, Part& part) : entry(entry), detail(detail), part(part) {}

    // The first key found wins, so an entry with both a ball and a box becomes a ball.
    Shape Read() {
        if (const Data& ball = entry["ball"]) return Ball(ball.As<Vec3>(), 180);
        if (const Data& dome = entry["dome"]) return Ball(dome.As<Vec3>(), entry["cut"].Or(90.0f));
        if (const Data& rod = entry["rod"]) return Rod(rod);
        if (const Data& cone = entry["cone"]) return Cone(cone.As<Vec2>());
        if (const Data& box = entry["box"]) return Box(box.As<Vec3>());
        if (const Data& ring = entry["ring"]) return Ring(ring.As<Vec2>());
        if (const Data& lathe = entry["lathe"]) return Lathe(lathe);
        if (const Data& slab = entry["slab"]) return Slab(slab);
        if (const Data& spot = entry["spot"]) return Spot(spot.As<Vec2>());
        if (const Data& tube = entry["tube"]) return Tube(tube);
        entry.Fail("a part needs a shape, 'parts' or 'use'");
    }

private:
    // Grows with the root of the radius: at detail 1, a radius of 1 gives 20 sides and a radius of
    // 0.25 gives 10. Detail 0 gives the fewest.
    int AutoSides(float radius, int fewest) const {
        return std::clamp(2 * ToInt(std::round(SidesOfUnitCircle / 2 * detail * std::sqrt(radius))), fewest, 64);
    }
    // The entry's own number may go below `fewest`, down to 3.
    int Sides(float radius, int fewest = 8) const {
        return std::clamp(entry["sides"].Or(AutoSides(radius, fewest)), 3, 128);
    }

    std::vector<Vec4> Points(const Data& list, size_t fewest, bool smooth, bool closed) const {
        const auto points = list.As<std::vector<Vec4>>();
        if (points.size() < fewest) list.Fail(fmt::format("needs at least {} points", fewest));
        if (!entry["smooth"].Or(smooth) || points.size() < 3) return points;
        return shapes::Smoothed(points, std::clamp(ToInt(detail * 2.4f), 2, 6), closed);
    }

    Shape Ball(Vec3 radii, float degrees) {
        // A whole ball has no edge to keep. A cut one does, where the flat cap meets the curve.
        if (degrees >= 180) part.crease = NoCrease;
        Shape shape = shapes::Dome(1, std::clamp(degrees, 1.0f, 180.0f), Sides(std::max({radii.x, radii.y, radii.z})));
        for (Vec3& point : shape.points) point *= radii;
        return shape;
    }

    Shape Rod(const Data& rod) const {
        // Without a third number, the top is as wide as the bottom.
        const Vec3 size = rod.Or(Vec3(rod.As<Vec3>().x));
        // Centred on its middle, whereas a cone stands on zero.
        return shapes::Lathe({{size.x, -size.y / 2}, {size.z, size.y / 2}}, Sides(std::max(size.x, size.z)));
    }

    Shape Cone(Vec2 size) const { return shapes::Lathe({{size.x, 0}, {0, size.y}}, Sides(size.x)); }

    Shape Box(Vec3 size) const {
        const float rounding = entry["round"].Or(0.0f);
        return shapes::Box(size, rounding, Sides(rounding));
    }

    Shape Ring(Vec2 size) {
        part.crease = NoCrease;
        // The entry's `sides` counts only the way around the ring; the tube's own sides are always
        // worked out.
        return shapes::Ring(size.x, size.y, Sides(size.x + size.y), AutoSides(size.y, 6));
    }

    Shape Lathe(const Data& list) const {
        const auto points = Points(list, 2, false, false);
        const float widest = std::ranges::max(points, {}, &Vec4::x).x;
        return shapes::Lathe({points.begin(), points.end()}, Sides(widest));
    }

    Shape Slab(const Data& list) {
        const auto points = Points(list, 3, false, true);
        const float depth = entry["depth"].Or(0.0f);
        // A sheet encloses nothing that a swollen hull could surround.
        if (depth <= 0) part.ink = 0;
        return shapes::Slab({points.begin(), points.end()}, depth);
    }

    // A fan about its middle, so that it bulges when it is wrapped.
    Shape Spot(Vec2 radii) {
        part.ink = 0;
        const auto sides = static_cast<uint32_t>(Sides(std::max(radii.x, radii.y) * 2));
        Shape shape;
        for (uint32_t i = 0; i < sides; ++i) {
            const float angle = 2 * Pi * i / sides;
            shape.points.emplace_back(radii * Vec2(std::cos(angle), std::sin(angle)), 0);
            // `sides` is the index of the middle point, which is added after the loop. The rim
            // runs anticlockwise, so the fan faces +z.
            shape.triangles.push_back({sides, i, (i + 1) % sides});
        }
        shape.points.emplace_back(0);
        return shape;
    }

    Shape Tube(const Data& list) {
        part.crease = NoCrease;
        const auto points = Points(list, 2, true, false);
        return shapes::Tube(points, Sides(std::ranges::max(points, {}, &Vec4::w).w, 6));
    }

    const Data& entry;
    float detail;
    Part& part;
};

}  // namespace

void ReadShape(const Data& entry, float detail, Part& part) {
    // The default comes first because the reader may raise it, and `flat` comes last because it
    // overrides both.
    part.crease = EdgeCrease;
    part.shape = ShapeReader(entry, detail, part).Read();
    if (entry["flat"].Or(false)) part.crease = 0;
}

}  // namespace engine
