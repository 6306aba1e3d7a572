// A round hole in the NavSurface under its object: walkers go round it and never push it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class NavObstacle : public Component {
public:
    void Bind(Binder& bind) override;

    // Counts from the next navigation step.
    bool enabled = false;
    float radius = 0.75f;

protected:
    void OnBound() override;
};

}  // namespace engine
