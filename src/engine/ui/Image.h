// A sprite in a widget's rectangle, or with no sprite a flat colour.
#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The way a partly filled image grows. Radial ones start at the top.
enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(Brush& brush) const override;

    Sprite sprite;
    // From 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Right;
    // Off, the sprite is stretched over the rectangle.
    bool keepAspect = true;
    // Left, top, right and bottom borders, in the sprite's units, that keep their size while the middle stretches.
    Vec4 slice{0};
    // The size at which the sprite repeats; 0 for once.
    Vec2 tile{0};
    // With no sprite: the colour runs from this tint at the top to `color` at the bottom.
    std::optional<Color> colorTop;

protected:
    // The part of a rectangle that a straight fill leaves.
    Rect Filled(Rect rect) const;
};

}  // namespace engine
