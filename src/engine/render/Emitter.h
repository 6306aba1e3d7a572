// The recipe of a ParticleSystem: when particles are born, how they fly and what they look like on the way.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace engine {

class Binder;

struct Particle {
    // In the system's own space.
    Vec3 position{0};
    Vec3 velocity{0};
    // Seconds since its birth, and the second of the run at which that was.
    float age = 0;
    double born = 0;
    float size = 1;
    float roll = 0;
    Color color;
};

struct Emitter {
    enum class From { point, sphere, dome, ring, disc, cone, box };
    enum class Facing { camera, ground, motion, node };

    void Bind(Binder& bind);

    // The particles of a run that is `time` seconds old, among those born between `first` and `last`.
    std::vector<Particle> Alive(double time, uint32_t seed, double first, double last) const;
    // When the last particle of a run that does not loop is gone.
    float Length() const { return delay + (rate > 0 ? duration : 0) + life.y; }

    // A Vec2 is a range, from which each particle draws its own value.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    Vec2 life{0.6f};
    Timebase timebase = Timebase::Scaled;

    From from = From::sphere;
    Vec3 radius{0};
    float spread = 25;
    bool even = false;
    Vec2 speed{0};
    Vec3 drift{0};
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    bool stayBehind = false;

    Sprite sprite;
    Facing facing = Facing::camera;
    Vec2 startSize{1};
    float stretch = 1;
    Vec2 roll{0};
    Vec2 spin{0};
    std::vector<Color> colors;
    // Evenly spaced over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;
};

}  // namespace engine
