/*
 * Draws a rounded slab from a small baked bitmap. Plate::Draw turns the plate's measures into
 * pixels and collects them in a Recipe, whose bytes are the key under which the painter caches the
 * result of Bake. Bake calls Shade for each pixel, and Draw then lays the bitmap out in up to nine
 * quads, stretching only the middle. Styles come from shared content by name or from the plate's
 * own data. A plate with a sprite skips all this and draws as an Image.
 */
#include "engine/ui/Plate.h"

#include "engine/content/Binder.h"
#include "engine/content/Content.h"
#include "engine/ui/Brush.h"

namespace engine {
namespace {

// The stretched middle of a plate's bitmap: enough columns to sample cleanly, enough rows for a smooth gradient.
constexpr Vec2 MiddlePixels{4, 64};

// All that decides a plate's bitmap, in pixels. Its bytes are its key in the atlas.
struct Recipe {
    Bitmap Bake() const;
    Vec4 Shade(Vec2 point) const;

    // Members must stay plain values with no padding or pointers between them, since the raw bytes
    // are compared: stray bytes would make equal plates look different.
    PlateStyle style;
    Vec2 size;
    float radius, edge, lip, gloss, glossHeight, shadow;
};

// How much of the pixel at `point` a rounded box covers.
float Coverage(Vec2 point, Rect box, float radius, float softness = 1) {
    const Vec2 half = box.Size() * 0.5f;
    // Shade passes `radius - edge`, which is negative when the edge is wider than the radius; such
    // a box gets square corners.
    radius = std::max(0.0f, std::min({radius, half.x, half.y}));
    const Vec2 beyond = glm::abs(point - box.Center()) - half + radius;
    // The signed distance to the outline, negative inside. With a softness of 1, a point on the
    // outline is covered by half, and one half a pixel inside it fully.
    const float distance = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    return Clamp01(0.5f - distance / softness);
}

Vec4 Premultiplied(Color color) {
    return Vec4(Vec3(color.r, color.g, color.b) * color.a, color.a);
}

// Works from the inside out: gradient, gloss, lip, ink edge, shadow. Each later step keeps the
// paint within its box and puts its own colour outside it. Here y grows upwards from the plate's
// bottom. Colours are premultiplied so that mixing with a transparent one does not tint the
// result.
Vec4 Recipe::Shade(Vec2 point) const {
    const Rect inner{Vec2(edge), size - edge};
    const Rect face{inner.min + Vec2(0, lip), inner.max};
    const Vec2 glossInset(radius * 0.3f + glossHeight * 0.2f, glossHeight * 0.35f);
    const Rect shine{{face.min.x + glossInset.x, face.max.y - glossInset.y - glossHeight}, face.max - glossInset};

    // The lower limit of 1 keeps a face with no height from dividing by zero.
    const float height = Clamp01((point.y - face.min.y) / std::max(1.0f, face.Size().y));
    Vec4 paint = Premultiplied(Lerp(style.bottom, style.top, height));
    paint = Lerp(paint, Vec4(1), gloss * Coverage(point, shine, glossHeight));
    if (lip > 0) paint = Lerp(Premultiplied(style.lip), paint, Coverage(point, face, radius - edge));
    if (edge > 0) paint = Lerp(Premultiplied(style.ink), paint, Coverage(point, inner, radius - edge));

    // Sampling higher up moves the shadow down. Its box is a pixel smaller all round but twice as
    // soft, so it fades out `shadow` pixels below the plate.
    const float cast = shadow > 0 ? Coverage(point + Vec2(0, shadow - 1), {Vec2(1), size - 1.0f}, radius, 2) : 0;
    return Lerp(Premultiplied(DefaultInk.WithAlpha(0.3f * cast)), paint, Coverage(point, {Vec2(0), size}, radius));
}

// With a clear pixel all round, so that the sides stay smooth when it is turned or scaled.
Bitmap Recipe::Bake() const {
    // A plate of 20 by 30 with a shadow of 4 gets a bitmap of 22 by 36. Row 0 is the clear one
    // above the plate, so y is turned over when calling Shade.
    Bitmap bitmap(Int2(size + Vec2(2, 2 + shadow)));
    const Color rim = edge > 0 ? style.ink : style.bottom;
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const Vec4 paint = Shade({x - 0.5f, size.y + 0.5f - y});
            // The bitmap holds straight colours. Clear pixels get the colour of the rim, because
            // smoothing between pixels would otherwise draw a dark fringe round the plate.
            const Vec4 straight(paint.a > 0 ? Vec3(paint) / paint.a : Vec3(rim.r, rim.g, rim.b), paint.a);
            for (int channel = 0; channel < 4; ++channel)
                bitmap.At(x, y)[channel] = Clamp01(straight[channel]) * 255 + 0.5f;
        }
    }
    return bitmap;
}

const Data& StyleNamed(std::string_view name) {
    return Content::Load("plates")[name];
}

}  // namespace

REGISTER_COMPONENT(Plate);

PlateStyle PlateStyle::Named(std::string_view name) {
    return Content::Load("plates").Need(name).As<PlateStyle>();
}

void PlateStyle::Bind(Binder& bind) {
    // The order matters: `bottom` defaults to the top just read, and `lip` to a darker form of the
    // bottom just read.
    bind.Required("top", top);
    bottom = top;
    bind.Field("bottom", bottom);
    lip = bottom * Color{0.7f, 0.62f, 0.75f};
    bind.Field("lip", lip);
    bind.Field("ink", ink);
}

void Plate::Bind(Binder& bind) {
    Image::Bind(bind);
    Data look;
    bind.Field("style", look);
    // Content may give a style's name or spell the style out; only a name is looked up, and an
    // unknown one is reported on this field.
    if (look.IsScalar() && !StyleNamed(look.Text())) look.Fail(fmt::format("unknown plate style '{}'", look.Text()));
    if (look) style = (look.IsScalar() ? StyleNamed(look.Text()) : look).As<PlateStyle>();
    bind.Field("radius", radius);
    bind.Field("edge", edge);
    bind.Field("lipHeight", lipHeight);
    bind.Field("gloss", gloss);
    bind.Field("shadow", shadow);
}

// A small bitmap of the plate is cut into nine and stretched, so plates of one look share it whatever their size.
void Plate::Draw(const Brush& brush) const {
    if (sprite) return Image::Draw(brush);
    Rect filled = Filled(brush.rect);
    // The last sliver of a gauge stays inside the round end of its track.
    const float roundEnd = std::min({2 * radius, brush.rect.Size().x, brush.rect.Size().y});
    // With a radius of 28, a 200 by 40 gauge filled to a width of 10 has a round end of 40 and
    // lacks 30 across, so 9 is taken off above and below and the sliver is 22 high.
    const Vec2 lacking = glm::max(roundEnd - filled.Size(), 0.0f);
    const Vec2 taper = Vec2(lacking.y, lacking.x) * 0.3f;
    filled = {filled.min + taper, filled.max - taper};
    const Rect rect{brush.Snapped(filled.min), brush.Snapped(filled.max)};
    const float scale = brush.RasterScale();
    const Vec2 pixels = glm::round(rect.Size() * scale);
    // Negated so that sizes that are not numbers are turned away as well.
    if (!(pixels.x >= 1 && pixels.y >= 1)) return;

    Recipe recipe{.style = style,
                  .size = {},
                  .radius = std::min({radius * scale, pixels.x / 2, pixels.y / 2}),
                  .edge = edge * scale,
                  .lip = std::round(lipHeight * scale),
                  .gloss = gloss,
                  .glossHeight = gloss > 0 ? std::round(std::min(pixels.y * 0.2f, 20 * scale)) : 0,
                  .shadow = std::round(shadow * scale)};
    const float side = std::ceil(std::max(recipe.radius, recipe.edge) + recipe.glossHeight);
    const Vec2 corner(side, side + recipe.lip);
    // At scale 1, with radius 28, edge 6 and neither lip nor gloss, the corner is 28 and the
    // bitmap's plate at most 60 by 120. A 300 by 200 plate and a 500 by 400 one thus share a
    // recipe, while a 300 by 90 one needs its own.
    recipe.size = glm::min(pixels, corner * 2.0f + MiddlePixels);
    const Patch patch =
        brush.painter.Cached({reinterpret_cast<const char*>(&recipe), sizeof recipe}, [&] { return recipe.Bake(); });

    // Must match the layout that Bake uses: a clear pixel on each side, and the shadow below.
    const Vec2 below(1, 1 + recipe.shadow);
    const Vec2 whole = below + recipe.size + 1.0f;
    const Vec2 border = glm::min(corner + 1.0f, recipe.size / 2.0f);
    // The same four cuts, once in widget units and once as fractions of the bitmap; they must stay
    // in step. For a plate 60 pixels wide with a corner of 28, the border is 29 and the cuts
    // across the bitmap lie at 0, 30/62, 32/62 and 1.
    const std::array places{rect.min - below / scale, rect.min + border / scale, rect.max - border / scale,
                            rect.max + 1 / scale};
    const std::array uvs{Vec2(0), (below + border) / whole, (below + recipe.size - border) / whole, Vec2(1)};
    // An axis that is not stretched needs no cuts.
    const Int2 step(recipe.size.x == pixels.x ? 3 : 1, recipe.size.y == pixels.y ? 3 : 1);
    for (int y = 0; y < 3; y += step.y) {
        for (int x = 0; x < 3; x += step.x) {
            const auto piece = [&](const auto& cuts) {
                return Rect{{cuts[x].x, cuts[y].y}, {cuts[x + step.x].x, cuts[y + step.y].y}};
            };
            brush.painter.Quad(patch, brush.toPixels, piece(places), brush.Faded(color), piece(uvs));
        }
    }
}

}  // namespace engine
