/*
 * Reads nested lists of parts into shapes with their paint, and keeps the meshes made from them.
 * Style travels inwards, each group handing its parts a changed copy, while places, wrapping and
 * copying are applied on the way back out. Sculptures are shared through a cache keyed by the
 * list's address. The constructor reads everything once to find mistakes, and the coarse and fine
 * meshes are each built when first asked for.
 */
#include "engine/render/mesh/Sculpture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/content/Content.h"
#include "engine/content/Read.h"
#include "engine/core/World.h"
#include "engine/render/mesh/ReadShape.h"

namespace engine {
namespace {

constexpr float CoarseDetail = 1;
constexpr float FineDetail = 2;
constexpr int DeepestGroup = 16;

// A blueprint hands every copy of a template the same list, so the list's address tells them apart.
std::map<const void*, std::shared_ptr<Sculpture>> loaded;
// Drops only the cache's share: a sculpture lives on while someone else holds it.
const PhaseHook forget(Phase::WorldEnd, [] { loaded.clear(); });

// What a part takes from the groups around it.
struct Style {
    float detail;
    Data color;
    Paint paint;
    float ink = 0.07f;
    // The innermost first.
    std::vector<Data> recolorings;
    int depth = 0;
};

// The style is passed by value, so a part never affects its siblings. Detail grows with the root
// of the scale, as side counts grow with the root of the radius: a scale of 4 doubles it. Shade
// and alpha multiply through the groups, while colour, ink and `unlit` replace what was there.
Style Restyled(Style style, const Data& part) {
    if (++style.depth > DeepestGroup) part.Fail("these parts include themselves");
    const Vec3 scale = glm::abs(part["scale"].Or(Vec3(1)));
    style.detail *= part["detail"].Or(1.0f) * std::sqrt(std::max({scale.x, scale.y, scale.z}));
    if (part["recolor"]) style.recolorings.insert(style.recolorings.begin(), part["recolor"]);
    if (part["color"]) style.color = part["color"];
    style.paint.shade *= part["shade"].Or(1.0f);
    style.paint.color.a *= part["alpha"].Or(1.0f);
    style.paint.unlit = part["unlit"].Or(style.paint.unlit);
    style.ink = part["ink"].Or(style.ink);
    return style;
}

Paint PaintOf(const Style& style) {
    Data color = style.color;
    // Each recolouring sees the result of the one inside it: if the inner turns red to blue and
    // the outer blue to green, red ends up green.
    for (const Data& recoloring : style.recolorings) {
        if (color.IsScalar() && recoloring[color.Text()]) color = recoloring[color.Text()];
    }
    Paint paint = style.paint;
    paint.side = color.IsScalar() && color.Text() == "side";
    if (!paint.side) paint.color = paint.color * color.Or(Color());
    return paint;
}

// Lays what was drawn flat in x and y on the front of a ball; z becomes the height above its surface.
void Wrap(Shape& shape, float radius) {
    for (Vec3& point : shape.points) {
        const Vec2 flat = point;
        // With radius 5, (3, 0, 0) lands on (3, 0, 4), and a z of 0.5 lifts it to (3.3, 0, 4.4).
        // Points beyond the radius would need the root of a negative number, so they go to the
        // ball's rim.
        const Vec3 surface(flat, std::sqrt(std::max(0.0f, radius * radius - glm::dot(flat, flat))));
        point = Normalized(surface) * (radius + point.z);
    }
}

void AddCopies(std::vector<Part>& parts, const std::vector<Mat4>& places) {
    // The list grows during the loop, so the originals are copied first.
    const std::vector<Part> originals = parts;
    for (const Mat4& place : places) {
        for (const Part& original : originals) parts.emplace_back(original).shape.Transform(place);
    }
}

void Multiply(std::vector<Part>& parts, const Data& part) {
    if (const Data& around = part["around"]) {
        const int count = around.As<int>();
        if (count < 1 || count > 64) around.Fail("'around' takes 1 to 64");
        std::vector<Mat4> turns;
        // The part itself is the first of the count: 4 adds turns of 90, 180 and 270 degrees.
        for (int i = 1; i < count; ++i) turns.push_back(glm::mat4_cast(Euler({0, 360.0f * i / count, 0})));
        AddCopies(parts, turns);
    }
    for (const Data& axis : part["mirror"].OneOrMany()) {
        enum class Axis { x, y, z };
        Vec3 flip(1);
        flip[static_cast<int>(axis.As<Axis>())] = -1;
        // Each axis doubles all that is there so far, turned copies included. Transform restores
        // the facing that a mirror reverses.
        AddCopies(parts, {glm::scale(Mat4(1), flip)});
    }
}

std::vector<Part> ReadParts(const Data& list, const Style& outer);

std::vector<Part> ReadPart(const Data& part, const Style& outer) {
    part.Allow({"ball", "dome",   "rod",    "cone",  "box",   "ring",    "lathe",  "slab",   "spot", "tube",   "parts",
                "use",  "round",  "cut",    "depth", "sides", "flat",    "smooth", "detail", "at",   "rotate", "scale",
                "wrap", "around", "mirror", "color", "shade", "recolor", "alpha",  "unlit",  "ink"});
    const Style style = Restyled(outer, part);

    std::vector<Part> parts;
    if (const Data& file = part["use"]) {
        if (!Content::Exists(file.Text() + ".yaml")) file.Fail(fmt::format("no parts file '{}'", file.Text()));
        parts = ReadParts(Content::Load(file.Text()).Need("parts"), style);
    } else if (part["parts"]) {
        parts = ReadParts(part["parts"], style);
    } else {
        // Ink goes in before ReadShape, which may take it off again.
        parts.push_back({.paint = PaintOf(style), .ink = style.ink});
        ReadShape(part, style.detail, parts.back());
    }

    // The order matters: the place moves the flat drawing, wrapping bends it where it then lies,
    // and the copies are made of the bent result.
    const Mat4 place = ReadPlace(part);
    for (Part& each : parts) {
        each.shape.Transform(place);
        if (part["wrap"]) Wrap(each.shape, part["wrap"].As<float>());
    }
    Multiply(parts, part);
    return parts;
}

std::vector<Part> ReadParts(const Data& list, const Style& outer) {
    std::vector<Part> parts;
    for (const Data& item : list.Items()) std::ranges::move(ReadPart(item, outer), std::back_inserter(parts));
    return parts;
}

}  // namespace

// A point is scaled first, then turned, then moved. A single number for `rotate` turns about z.
Mat4 ReadPlace(const Data& map) {
    const Data& rotate = map["rotate"];
    const Vec3 angles = rotate.IsScalar() ? Vec3(0, 0, rotate.As<float>()) : rotate.Or(Vec3(0));
    const Mat4 turned = glm::translate(Mat4(1), map["at"].Or(Vec3(0))) * glm::mat4_cast(Euler(angles));
    return glm::scale(turned, map["scale"].Or(Vec3(1)));
}

std::shared_ptr<Sculpture> Sculpture::Load(const Data& parts) {
    const void* key = &parts.Items();
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    // The sculpture is made before the map gains its entry, so a list that throws leaves no null
    // behind.
    return loaded[key] = std::make_shared<Sculpture>(parts);
}

// `this->` is needed, as the parameter of the same name has been moved from.
Sculpture::Sculpture(Data parts) : parts(std::move(parts)) {
    // Mistakes must show at load, drawn or not; the roughest reading finds them all.
    ReadParts(this->parts, {.detail = 0});
}

const Mesh& Sculpture::Coarse() {
    return coarse ? *coarse : coarse.emplace(ReadParts(parts, {.detail = CoarseDetail}));
}

const Mesh* Sculpture::Made(bool wantsFine) const {
    const std::optional<Mesh>& mesh = wantsFine ? fine : coarse;
    return mesh ? &*mesh : nullptr;
}

const Mesh& Sculpture::Fine() {
    return fine ? *fine : fine.emplace(ReadParts(parts, {.detail = FineDetail}));
}

}  // namespace engine
