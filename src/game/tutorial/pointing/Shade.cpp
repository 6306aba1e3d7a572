/*
 * Darkens the screen and leaves a soft-edged hole over a spotlight. The spotlights are collected
 * once on creation; LateUpdate takes the first one shown, advances the two fades and measures the
 * hole in the shade's own space, and Draw builds the triangles and quads from those values.
 */
#include "game/tutorial/pointing/Shade.h"

#include "engine/ui/Brush.h"
#include "game/tutorial/pointing/Spotlight.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float CornerRadius = 34;
constexpr float SoftEdge = 36;
constexpr float BeyondScreen = 8000;
constexpr int StepsPerCorner = 6;

}  // namespace

REGISTER_COMPONENT(Shade);

void Shade::OnCreated() {
    spotlights = object->Parent()->GetAllInChildren<Spotlight>();
}

void Shade::LateUpdate() {
    // The share of a fade that this frame covers: 0.05 seconds out of 0.25 is 0.2, so five such
    // frames make a whole fade.
    const float change = Time::Delta() / FadeSeconds;
    const auto lit = std::ranges::find_if(spotlights, [](const auto& each) { return each->object->IsShown(); });
    // Disabling drops the strength to 0 at once, so the next fade-in starts from nothing.
    strength = enabled ? Clamp01(strength + change) : 0;
    light = Clamp01(light + (lit != spotlights.end() ? change : -change));
    if (lit == spotlights.end()) return;

    const Object& widget = *(*lit)->object;
    const auto here = [&](Vec2 corner) { return Vec2(object->ToLocal(widget.ToWorld(Vec3(corner, 0)))); };
    hole = {here(widget.LocalRect().min), here(widget.LocalRect().max)};
}

// Three rings round the hole's rounded rectangle: its rim, the end of the soft edge, and one far off the screen.
void Shade::Draw(const Brush& brush) const {
    const Color dark = brush.Faded(color.WithAlpha(color.a * strength));
    const Color inside = dark.WithAlpha(dark.a * (1 - light));
    // How far the corner arcs' centres lie from the middle. A hole of 200 by 50 gives 66 by 0: the
    // short side is clamped, so the rim never turns inside out but stands 34 units from the middle
    // there.
    const Vec2 reach = glm::max(hole.Size() / 2.0f - CornerRadius, 0.0f);
    const auto vertex = [&](Vec2 place, Color tint) {
        return Painter::Vertex{brush.toPixels * Vec4(place, 0, 1), Vec2(0), tint};
    };
    const auto ring = [&](int index, float distance, Color tint) {
        constexpr Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        // Each corner has seven points, 0 to 6, which makes 28 in a ring. Points 6 and 7 share the
        // angle of 90 degrees but belong to different corners, and so span a straight side. Index
        // 28 wraps round to the first corner, which lets ring(i + 1) close the loop.
        const int corner = index / (StepsPerCorner + 1) % 4;
        const float angle = (corner + float(index % (StepsPerCorner + 1)) / StepsPerCorner) * Pi / 2;
        const Vec2 outwards(std::cos(angle), std::sin(angle));
        return vertex(hole.Center() + reach * corners[corner] + outwards * (CornerRadius + distance), tint);
    };
    for (int i = 0; i < 4 * (StepsPerCorner + 1); ++i) {
        const auto rimA = ring(i, 0, inside), rimB = ring(i + 1, 0, inside);
        const auto softA = ring(i, SoftEdge, dark), softB = ring(i + 1, SoftEdge, dark);
        const auto farA = ring(i, BeyondScreen, dark), farB = ring(i + 1, BeyondScreen, dark);
        // At full light the middle would be wholly transparent, so it is left out.
        if (light < 1) brush.painter.Polygon({}, std::array{vertex(hole.Center(), inside), rimA, rimB});
        brush.painter.Polygon({}, std::array{rimA, softA, softB, rimB});
        brush.painter.Polygon({}, std::array{softA, farA, farB, softB});
    }
}

}  // namespace game
