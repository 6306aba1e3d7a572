/*
 * Turns a row of world points into flat quads for a View. Joints takes the points to pixels and
 * gives each a sideways direction and its share of the length; DrawThrough then goes from joint to
 * joint, lays the width across and cuts each stretch where the sprite repeats. Derived classes
 * supply the points, and fewer than two distinct ones draw nothing.
 */
#include "engine/render/Ribbon.h"

#include "engine/content/Binder.h"
#include "engine/render/View.h"

namespace engine {
namespace {

constexpr float MostRepeats = 256;

// A point of the band's middle line, in pixels.
struct Joint {
    Vec3 position;
    Vec3 across{0};
    // From 0 at the start to 1 at the end.
    float along = 0;
};

std::vector<Joint> Joints(const Mat4& toPixels, std::span<const Vec3> points) {
    std::vector<Joint> joints;
    for (const Vec3 point : points) {
        const Vec3 position = toPixels * Vec4(point, 1);
        const float step = joints.empty() ? 0 : glm::distance(Vec2(position), Vec2(joints.back().position));
        // Measured from the last point kept, so tiny steps still add up to a joint. Each further
        // joint adds more than 0.01 pixels, which keeps the length that is divided by below from
        // being zero.
        if (joints.empty() || step > 0.01f)
            joints.push_back({position, {}, joints.empty() ? 0 : joints.back().along + step});
    }
    if (joints.size() < 2) return {};

    const float length = joints.back().along;
    for (size_t i = 0; i < joints.size(); ++i) {
        // Runs from the joint before to the joint after, so both stretches at a bend share one
        // edge; an end joint stands in for its missing neighbour.
        const Vec3 heading = joints[std::min(i + 1, joints.size() - 1)].position - joints[i ? i - 1 : 0].position;
        joints[i].across = Normalized({-heading.y, heading.x, 0});
        joints[i].along /= length;
    }
    return joints;
}

}  // namespace

void Ribbon::Bind(Binder& bind) {
    FlatDrawable::Bind(bind);
    bind.Field("width", startWidth);
    bind.Field("width", endWidth);
    bind.Field("startWidth", startWidth);
    bind.Field("endWidth", endWidth);
    bind.Field("endColor", endColor);
    bind.Field("sprite", sprite);
    bind.Field("textureScale", textureScale);
    bind.Field("textureOffset", textureOffset);
}

void Ribbon::DrawThrough(View& view, const Placement& placement, std::span<const Vec3> worldPoints) const {
    const std::vector<Joint> joints = Joints(view.worldToPixels, worldPoints);
    const Color start = color.WithAlpha(color.a * placement.opacity);
    const float scale = std::max(startWidth, endWidth) * view.pixelsPerUnit / sprite.Size().y;
    // Kept above zero so that a stretch has a span to divide by; the upper limit bounds the number
    // of quads.
    const float repeats = std::clamp(textureScale.x, 0.001f, MostRepeats);
    const float slide = glm::fract(textureOffset.x);

    for (size_t i = 1; i < joints.size(); ++i) {
        const Joint& from = joints[i - 1];
        const Joint& to = joints[i];
        // With 2 repeats and a slide of 0.25, a band of one stretch runs from 0.25 to 2.25 and is
        // cut into 0.25 to 1, 1 to 2 and 2 to 2.25.
        const float first = from.along * repeats + slide;
        const float last = to.along * repeats + slide;
        // The atlas cannot repeat a sprite, so the band is cut wherever it starts anew.
        for (float tile = std::floor(first); tile < last && first < last; ++tile) {
            std::array<View::Corner, 4> corners;
            for (int c = 0; c < 4; ++c) {
                const float u = std::clamp(tile + QuadCorners[c].x, first, last);
                const float t = (u - first) / (last - first);
                const float along = Lerp(from.along, to.along, t);
                const float offset = Lerp(startWidth, endWidth, along) * view.pixelsPerUnit * (QuadCorners[c].y - 0.5f);
                corners[c] = {Lerp(from.position, to.position, t) + Lerp(from.across, to.across, t) * offset,
                              {u - tile, QuadCorners[c].y},
                              Lerp(start, start * endColor, along)};
            }
            view.AddQuad(*this, sprite, scale, corners);
        }
    }
}

}  // namespace engine
