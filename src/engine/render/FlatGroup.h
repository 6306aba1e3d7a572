// Holds the flat things on and below its object together: a unit's bar, say, whose frame and strips would otherwise
// mix with those of a bar beside it. Groups cover each other by `order`, then by the distance of their objects, and
// inside a group its things cover each other by their own order.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class FlatGroup : public Component {
public:
    void Bind(Binder& bind) override;

    int order = 0;
};

}  // namespace engine
