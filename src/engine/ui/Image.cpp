/*
 * Draws a widget's rectangle from a sprite or a flat colour, choosing one way in Draw. Tiling is
 * tried first, then a sprite with borders, then a radial fill, and what remains is drawn as a
 * single piece. Straight fills are cut by Filled, which works on a rectangle in widget units as
 * well as on the unit square of texture coordinates. DrawPiece and DrawSector both build their
 * vertices with Corner.
 */
#include "engine/ui/Image.h"

#include "engine/content/Binder.h"
#include "engine/ui/Brush.h"

namespace engine {
namespace {

// One pair of coordinates from 0 to 1 sets both the place in the rectangle and the place in the
// patch, so cutting `uv` cuts the shape and its picture together.
Painter::Vertex Corner(const Brush& brush, Rect rect, Vec2 uv, Color color) {
    return {brush.toPixels * Vec4(rect.min + rect.Size() * uv, 0, 1), uv, brush.Faded(color)};
}

Patch PatchFor(const Brush& brush, const Sprite& sprite, Vec2 size) {
    return sprite ? brush.painter.Rasterised(sprite, size * brush.RasterScale()) : Patch{};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("fillAmount", fillAmount);
    bind.Field("fill", fill);
    bind.Field("keepAspect", keepAspect);
    bind.Field("borderScale", borderScale);
    bind.Field("tile", tile);
    bind.Field("colorTop", colorTop);
}

Rect Image::Filled(Rect rect) const {
    // With a width of 200 and a fill of 0.25, 150 is missing: Right keeps the left 50 and Left the
    // right 50. The radial fills leave the rectangle whole.
    const Vec2 missing = rect.Size() * (1 - Clamp01(fillAmount));
    if (fill == Fill::Right) rect.max.x -= missing.x;
    if (fill == Fill::Left) rect.min.x += missing.x;
    if (fill == Fill::Up) rect.max.y -= missing.y;
    if (fill == Fill::Down) rect.min.y += missing.y;
    return rect;
}

void Image::Draw(const Brush& brush) const {
    Rect rect = brush.rect;
    // Written as a negation so that a fill that is not a number draws nothing, too.
    if (!(fillAmount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    // Both sizes must be positive, or the loops in DrawTiles would never advance.
    if (sprite && tile.x > 0 && tile.y > 0) return DrawTiles(brush);
    if (sprite && sprite.Borders() != Vec4(0)) {
        return brush.painter.DrawSprite(sprite, brush.toPixels, Filled(rect), brush.Faded(color), borderScale);
    }
    if (sprite && keepAspect) {
        const Vec2 ratio = rect.Size() / sprite.Size();
        // The smaller ratio wins: a 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2,
        // so it is drawn 100 by 100 in the middle.
        const Vec2 half = sprite.Size() * std::min(ratio.x, ratio.y) / 2.0f;
        rect = {rect.Center() - half, rect.Center() + half};
    }
    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) return DrawSector(brush, rect);

    // The patch is asked for at the full size and only the coordinates are cut, so a moving gauge
    // keeps the same raster size.
    DrawPiece(brush, PatchFor(brush, sprite, rect.Size()), rect, Filled({Vec2(0), Vec2(1)}));
}

void Image::DrawPiece(const Brush& brush, const Patch& patch, Rect rect, Rect uv) const {
    // The alpha of `color` also scales the top colour, so fading `color` fades the whole gradient.
    const Color top = colorTop ? colorTop->WithAlpha(colorTop->a * color.a) : color;
    const auto corner = [&](float u, float v) {
        // Measured against the whole widget and not the piece, so that the gradient runs once
        // across all tiles.
        const float height = (rect.min.y + rect.Size().y * v - brush.rect.min.y) / brush.rect.Size().y;
        return Corner(brush, rect, {u, v}, Lerp(color, top, height));
    };
    brush.painter.Polygon(patch, std::array{corner(uv.min.x, uv.min.y), corner(uv.max.x, uv.min.y),
                                            corner(uv.max.x, uv.max.y), corner(uv.min.x, uv.max.y)});
}

void Image::DrawTiles(const Brush& brush) const {
    const Patch patch = PatchFor(brush, sprite, tile);
    const Rect area = Filled(brush.rect);
    for (float y = area.min.y; y < area.max.y; y += tile.y) {
        for (float x = area.min.x; x < area.max.x; x += tile.x) {
            const Vec2 corner(x, y);
            // Both edges are snapped, so a tile ends exactly where its neighbour begins and no
            // seam shows.
            const Rect piece{brush.Snapped(corner), brush.Snapped(corner + tile)};
            // The last tile is cut, not squeezed: with 30 units left for a tile of 100, its
            // coordinates end at about 0.3.
            DrawPiece(brush, patch, piece, {Vec2(0), glm::min((area.max - piece.min) / piece.Size(), 1.0f)});
        }
    }
}

// One triangle for each eighth of a turn, out to the rectangle's border.
void Image::DrawSector(const Brush& brush, Rect rect) const {
    const Patch patch = PatchFor(brush, sprite, rect.Size());
    const auto rim = [&](float turn) {
        // Turn 0 points straight up, and the sign of x sets the direction of travel.
        const Vec2 way(std::sin(turn * 2 * Pi) * (fill == Fill::Clockwise ? 1 : -1), std::cos(turn * 2 * Pi));
        // Dividing by the longer component pushes the point out to the border: an eighth of a turn
        // lands on the corner (1, 1).
        return Corner(brush, rect, 0.5f + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y)), color);
    };
    // Steps of an eighth put a vertex on each corner that the fill passes. A fill of 0.3 gives
    // triangles ending at 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < fillAmount; turn += 0.125f) {
        brush.painter.Polygon(patch, std::array{Corner(brush, rect, Vec2(0.5f), color), rim(turn),
                                                rim(std::min(turn + 0.125f, fillAmount))});
    }
}

}  // namespace engine
