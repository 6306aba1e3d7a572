// A spray of sprites (docs/art.md). Each particle is a function of the time and a seed, so a system that nobody draws
// costs next to nothing. Its `color` is the particles' start colour. Play, Stop, Clear and IsPlaying also cover the
// systems below it.
#pragma once

#include <deque>
#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Emitter.h"

namespace engine {

class ParticleSystem : public FlatDrawable {
public:
    void Bind(Binder& bind) override;
    void Draw(View& view, const Placement& placement) const override;

    // Starts from the beginning, unless it is a loop that is still emitting. Nothing plays while hidden.
    void Play();
    // Emits no more; the particles in the air live on.
    void Stop();
    // Removes the particles in the air.
    void Clear();
    // Emitting, or with particles of an unstopped run still in the air.
    bool IsPlaying() const;

    bool playOnShow = true;
    Emitter emitter;

protected:
    void OnShown() override;
    void OnHidden() override;
    void LateUpdate() override;

private:
    struct Run {
        double start = 0;
        uint32_t seed = 0;
        // Only particles born between these seconds of the run exist.
        double from = 0;
        std::optional<double> until;
    };
    struct Footprint {
        double time;
        Vec3 position;
    };

    void Begin();
    double Age() const;
    Vec3 PositionAt(double age) const;

    std::optional<Run> run;
    // Where it has been, for particles that stay behind.
    std::deque<Footprint> path;
};

}  // namespace engine
