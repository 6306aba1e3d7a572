// A sprite in a widget's rectangle, or with no sprite a flat colour.
#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Patch;

// The way a partly filled image grows. Radial ones start at the top.
enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(const Brush& brush) const override;

    Sprite sprite;
    // From 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Right;
    // Off, the sprite is stretched over the rectangle.
    bool keepAspect = true;
    // A sprite with borders is always stretched; they are drawn this many times their own size.
    float borderScale = 1;
    // The size at which the sprite repeats; 0 for once.
    Vec2 tile{0};
    // The colour runs from this at the top to `color` at the bottom.
    std::optional<Color> colorTop;

protected:
    // The part of a rectangle that a straight fill leaves.
    Rect Filled(Rect rect) const;

private:
    void DrawPiece(const Brush& brush, const Patch& patch, Rect rect, Rect uv) const;
    void DrawTiles(const Brush& brush) const;
    void DrawSector(const Brush& brush, Rect rect) const;
};

}  // namespace engine
