// The streak that a moving object leaves behind while this is enabled. Hiding the object clears it.
#pragma once

#include <deque>

#include "engine/render/Ribbon.h"

namespace engine {

class TrailRenderer : public Ribbon {
public:
    TrailRenderer() { endWidth = 0; }

    void Bind(Binder& bind) override;
    void Draw(View& view, const Placement& placement) const override;

    void Clear() { marks.clear(); }

    // Seconds that the streak lingers.
    float time = 0.25f;

protected:
    void OnHidden() override { Clear(); }
    void LateUpdate() override;

private:
    struct Mark {
        double time;
        Vec3 position;
    };
    // The newest first.
    std::deque<Mark> marks;
};

}  // namespace engine
