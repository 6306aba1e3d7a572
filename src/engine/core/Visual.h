// The base of every component that is drawn in a colour, so that tweens and clips can tint and fade any of them.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Visual : public Component {
public:
    void Bind(Binder& bind) override;

    Color color;
    // Whether it is drawn; its object and the object's children are not affected.
    bool enabled = true;
};

}  // namespace engine
