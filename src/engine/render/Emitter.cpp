/*
 * Works out a run's particles from its age and seed alone, with nothing kept from frame to frame.
 * Alive finds the birth numbers that may still be living. For each, a Dice made from that number
 * draws the values, Launch picks the start and Fly gives place and velocity by formula. A number
 * yields the same particle at every call only while the dice are drawn in the same order, so a new
 * draw in the middle changes all that follow it.
 */
#include "engine/render/Emitter.h"

#include "engine/content/Binder.h"

namespace engine {
namespace {

constexpr int MostParticles = 1000;

// One particle's own random numbers: the same whenever it is worked out.
class Dice {
public:
    Dice(uint32_t seed, uint32_t particle) : state(seed + particle * 0x632be5abu) {}

    float Value() {
        uint32_t z = state += 0x9e3779b9u;
        z = (z ^ z >> 16) * 0x21f0aaadu;
        z = (z ^ z >> 15) * 0x735a2d97u;
        // The top 24 bits fit a float exactly, so the value runs from 0 to just below 1.
        return static_cast<float>((z ^ z >> 15) >> 8) / 0x1000000;
    }
    float In(Vec2 range) { return Lerp(range.x, range.y, Value()); }

private:
    uint32_t state;
};

template <class T>
T Sample(const std::vector<T>& keys, float t, T none) {
    if (keys.empty()) return none;
    // With keys 1, 1, 0 and t at 0.75, the place is 1.5, halfway from the second key to the third,
    // which gives 0.5. At t = 1 no key follows, so the last stands in for it.
    const float place = Clamp01(t) * (keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - before);
}

// Where a particle is born and which way it sets off. `bearing` is its angle about y.
Ray Launch(const Emitter& emitter, float bearing, Dice& dice) {
    const Vec3 outwards(std::sin(bearing), 0, std::cos(bearing));
    const Vec3 up(0, 1, 0);
    const auto raised = [&](float height) { return outwards * std::sqrt(1 - height * height) + up * height; };
    const auto fromSurface = [&](Vec3 direction) { return Ray{direction * emitter.radius, direction}; };
    const float chance = dice.Value();

    switch (emitter.from) {
        // Heights drawn evenly from -1 to 1 cover a sphere's surface evenly.
        case Emitter::From::sphere: return fromSurface(raised(chance * 2 - 1));
        case Emitter::From::dome: return fromSurface(raised(chance));
        case Emitter::From::ring: return fromSurface(outwards);
        // The root evens out the area: a chance of 0.25 lands at half the radius.
        case Emitter::From::disc: return {outwards * emitter.radius * std::sqrt(chance), up};
        case Emitter::From::cone:
            // One chance sets both place and lean, so a particle born farther out leans more, up
            // to `spread` degrees at the rim.
            return {outwards * emitter.radius * std::sqrt(chance),
                    raised(Lerp(1.0f, std::cos(glm::radians(emitter.spread)), chance))};
        // Braces fix the order of the two further draws, which a call's arguments would not.
        case Emitter::From::box: return {(Vec3{chance, dice.Value(), dice.Value()} * 2.0f - 1.0f) * emitter.radius, up};
        case Emitter::From::point: break;
    }
    return {Vec3(0), up};
}

void Fly(const Emitter& emitter, Ray launch, float speed, Particle& particle) {
    const float age = particle.age;
    const float slowed = std::exp(-emitter.drag * age);
    // Drag wears the launch speed down exponentially: with speed 6 and drag 2 the way nears 3 but
    // does not pass it. Without drag the formula would divide by zero.
    const float distance = speed * (emitter.drag > 0 ? (1 - slowed) / emitter.drag : age);
    const Vec3 fall(0, -emitter.gravity * age, 0);
    particle.position = launch.At(distance) + (emitter.drift + fall * 0.5f) * age;
    particle.velocity = launch.direction * speed * slowed + emitter.drift + fall;
    if (emitter.orbit == 0) return;

    const Vec3 swirl(0, glm::radians(emitter.orbit), 0);
    const Quat turned = glm::angleAxis(swirl.y * age, Vec3(0, 1, 0));
    particle.position = turned * particle.position;
    // The cross product adds the speed of the swirl itself and needs the position already turned.
    particle.velocity = turned * particle.velocity + glm::cross(swirl, particle.position);
}

}  // namespace

void Emitter::Bind(Binder& bind) {
    bind.Field("burst", burst);
    bind.Field("rate", rate);
    bind.Field("duration", duration);
    bind.Field("delay", delay);
    bind.Field("loop", loop);
    bind.Field("life", life);
    bind.Field("timebase", timebase);
    bind.Field("from", from);
    bind.Field("radius", radius);
    bind.Field("spread", spread);
    bind.Field("even", even);
    bind.Field("speed", speed);
    bind.Field("drift", drift);
    bind.Field("gravity", gravity);
    bind.Field("drag", drag);
    bind.Field("orbit", orbit);
    bind.Field("stayBehind", stayBehind);
    bind.Field("sprite", sprite);
    bind.Field("facing", facing);
    bind.Field("startSize", startSize);
    bind.Field("stretch", stretch);
    bind.Field("roll", roll);
    bind.Field("spin", spin);
    bind.Field("colors", colors);
    bind.Field("sizeOverLife", sizeOverLife);
    bind.Field("alphaOverLife", alphaOverLife);
    bind.Field("colorOverLife", colorOverLife);
    if (!bind.IsFilling()) return;

    // Alive divides by the duration and by the drawn life, so neither may be zero.
    if (duration <= 0 || life.x <= 0 || life.y < life.x) bind.Fail("duration and life must be positive, life rising");
    // How many bursts can be alive together: a life of 1.5 over a duration of 1 makes two.
    const float bursts = loop ? std::ceil(life.y / duration) : 1;
    if (burst * bursts + rate * life.y > MostParticles) bind.Fail("too many particles at once");
}

std::vector<Particle> Emitter::Alive(double time, uint32_t seed, double first, double last) const {
    std::vector<Particle> particles;
    const auto add = [&](int64_t number, double born, float evenTurn) {
        Dice dice(seed, static_cast<uint32_t>(number));
        Particle particle{.age = static_cast<float>(time - born), .born = born};
        const float t = particle.age / dice.In(life);
        // The search below goes by the longest life, so a particle that drew a shorter one may be
        // gone already.
        if (t >= 1) return;

        const Ray launch = Launch(*this, 2 * Pi * (even ? evenTurn : dice.Value()), dice);
        Fly(*this, launch, dice.In(speed), particle);
        particle.size = dice.In(startSize) * Sample(sizeOverLife, t, 1.0f);
        // Two statements, because C++ does not fix the order of two draws within one sum.
        particle.roll = dice.In(roll);
        particle.roll += dice.In(spin) * particle.age;
        if (!colors.empty()) particle.color = colors[static_cast<size_t>(dice.Value() * colors.size()) % colors.size()];
        particle.color = particle.color * Sample(colorOverLife, t, Color());
        particle.color.a *= Sample(alphaOverLife, t, 1.0f);
        particles.push_back(particle);
    };

    // Counted from the end of the delay.
    const double earliest = std::max({first, time - life.y, double{delay}}) - delay;
    const double latest = std::min(last, time) - delay;
    for (auto round = static_cast<int64_t>(std::ceil(earliest / duration)); round * duration <= latest; ++round) {
        if (round > 0 && !loop) break;
        // Burst numbers run down from -1 and those of the steady stream up from 0, so the two
        // never share dice. With a burst of 10, the second round takes -11 to -20.
        for (int i = 0; i < burst; ++i) add(-1 - round * burst - i, delay + round * double{duration}, 1.0f * i / burst);
    }
    if (rate <= 0) return particles;
    for (auto number = static_cast<int64_t>(std::ceil(earliest * rate)); number <= latest * rate; ++number) {
        // Without a loop, a rate of 10 over a duration of 1 gives the numbers 0 to 9.
        if (!loop && number >= duration * rate) break;
        // Steps of the golden angle never bunch up.
        add(number, delay + number / double{rate}, static_cast<float>(std::fmod(number * 0.381966, 1.0)));
    }
    return particles;
}

}  // namespace engine
