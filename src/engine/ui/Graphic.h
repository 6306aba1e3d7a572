// Anything drawn in a widget's rectangle. While enabled it takes the touches there, however transparent it is.
#pragma once

#include "engine/core/Visual.h"

namespace engine {

struct Brush;

// What edges and outlines are drawn in, unless content says otherwise.
inline constexpr Color DefaultInk{0.114f, 0.094f, 0.22f};

enum class Touch {
    Takes,
    Deaf,
    // Keeps touches from the widgets beneath, but lets them through to the world.
    BlocksWidgets,
};

class Graphic : public Visual {
public:
    void Bind(Binder& bind) override;
    virtual void Draw(const Brush& brush) const = 0;

    void SetTakesTouches(bool takes) { touch = takes ? Touch::Takes : Touch::Deaf; }

    Touch touch = Touch::Takes;
};

}  // namespace engine
