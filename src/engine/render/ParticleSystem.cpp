/*
 * Plays an emitter over time and draws its living particles as quads. No particle is stored: a run
 * keeps its start, its seed and the span of births that count, and Draw asks the emitter who is
 * alive at the present age. Begin opens a run and hiding drops it; Age reads the run, so there has
 * to be one before it is called. For particles that stay behind, LateUpdate records the object's
 * path, from which Draw finds where each was born.
 */
#include "engine/render/ParticleSystem.h"

#include <climits>

#include "engine/content/Binder.h"
#include "engine/core/Random.h"
#include "engine/render/View.h"

namespace engine {
namespace {

// The directions of a sprite's right and top, each as many pixels long as a unit of the system.
std::pair<Vec3, Vec3> Axes(Emitter::Facing facing, const Mat4& toPixels, float scale, Vec3 velocity) {
    switch (facing) {
        case Emitter::Facing::ground: return {toPixels[0], toPixels[2]};
        case Emitter::Facing::node: return {toPixels[0], toPixels[1]};
        case Emitter::Facing::motion: {
            // Depth is dropped before normalising, so only the direction on screen counts. With no
            // heading left, the camera's axes serve.
            const Vec3 heading = Normalized(Vec3(Vec2(toPixels * Vec4(velocity, 0)), 0)) * scale;
            // Up is the heading turned by a quarter: (3, 4) gives (-4, 3).
            if (heading != Vec3(0)) return {heading, {-heading.y, heading.x, 0}};
            break;
        }
        case Emitter::Facing::camera: break;
    }
    return {{scale, 0, 0}, {0, scale, 0}};
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Bind(Binder& bind) {
    FlatDrawable::Bind(bind);
    emitter.Bind(bind);
    bind.Field("playOnShow", playOnShow);
    bind.Action("Play", &ParticleSystem::Play);
    bind.Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : object->GetAllInChildren<ParticleSystem>()) {
        // A stopped loop has its `until` and so begins anew, as does a system that does not loop,
        // even halfway through.
        const bool looping = system->emitter.loop && system->run && !system->run->until;
        if (system->object->IsShown() && !looping) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : object->GetAllInChildren<ParticleSystem>()) {
        // Only the first Stop counts. Moving `until` on at a second one would bring in particles
        // born between the two.
        if (system->run && !system->run->until) system->run->until = system->Age();
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : object->GetAllInChildren<ParticleSystem>()) {
        // The run goes on with its age and seed; only births before this moment stop counting. The
        // footprints served those particles alone.
        if (system->run) system->run->from = system->Age();
        system->path.clear();
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(object->GetAllInChildren<ParticleSystem>(), [](const Ref<ParticleSystem>& system) {
        return system->run && !system->run->until && (system->emitter.loop || system->Age() < system->emitter.Length());
    });
}

void ParticleSystem::OnShown() {
    if (playOnShow) Begin();
}

void ParticleSystem::OnHidden() {
    // Without a run nothing is drawn or recorded, and the next Begin starts from age zero.
    run.reset();
}

void ParticleSystem::LateUpdate() {
    if (!emitter.stayBehind || !run) return;
    // If the clock has not moved since the last update, the footprint is replaced. Two of them
    // never share a time, which PositionAt would divide by.
    if (!path.empty() && path.back().time == Age()) path.pop_back();
    // After this the oldest go, but one from before the earliest birth that matters is kept. At
    // age 10 with a `life.y` of 3, of footprints at 6, 6.5 and 7.2 only the first goes, and 7
    // still lies between two.
    path.push_back({Age(), object->Position()});
    while (path.size() > 1 && path[1].time < Age() - emitter.life.y) path.pop_front();
}

void ParticleSystem::Begin() {
    // The seed is fixed for the run, so that each frame finds the same particles again.
    run = Run{.start = Time::Now(emitter.timebase), .seed = static_cast<uint32_t>(VisualRandom::Range(0, INT_MAX))};
    path.clear();
}

double ParticleSystem::Age() const {
    return Time::Now(emitter.timebase) - run->start;
}

Vec3 ParticleSystem::PositionAt(double age) const {
    // Needs the path in order of time. After the last footprint the object's present position
    // serves, and before the first, that footprint's own. Between them it blends: age 3 between
    // footprints at 2 and 4 is halfway.
    const auto after = std::ranges::lower_bound(path, age, {}, &Footprint::time);
    if (after == path.end()) return object->Position();
    if (after == path.begin()) return after->position;
    const Footprint& before = *std::prev(after);
    return Lerp(before.position, after->position,
                static_cast<float>((age - before.time) / (after->time - before.time)));
}

void ParticleSystem::Draw(View& view, const Placement& placement) const {
    if (!run) return;
    const float scale = placement.Scale();
    const Vec2 spriteSize = emitter.sprite.Size();
    // A particle's size is its width before stretching; a sprite of 64 x 32 is half as high.
    const Vec2 shape(emitter.stretch, spriteSize.y / spriteSize.x);
    // All particles share the bitmap that suits the largest.
    const float growth = emitter.sizeOverLife.empty() ? 1 : std::ranges::max(emitter.sizeOverLife);
    // A largest start size of 2, a growth of 1.5 and 40 pixels a unit make 120 pixels; for a
    // sprite 60 wide that is a scale of 2.
    const float spriteScale = std::max(emitter.startSize.x, emitter.startSize.y) * growth * scale / spriteSize.x;

    for (const Particle& particle : emitter.Alive(Age(), run->seed, run->from, run->until.value_or(INFINITY))) {
        Color shown = particle.color * color;
        shown.a *= placement.opacity;
        if (shown.a <= 0 || particle.size <= 0) continue;

        Vec3 center = placement.toPixels * Vec4(particle.position, 1);
        // Moves the particle back by what the object has travelled since the birth: born at x = 2
        // with the object now at 5, it shifts by -3. The w of 0 leaves out the matrix's
        // translation.
        if (emitter.stayBehind)
            center += Vec3(view.worldToPixels * Vec4(PositionAt(particle.born) - object->Position(), 0));
        const auto [right, up] = Axes(emitter.facing, placement.toPixels, scale, particle.velocity);
        const float cos = std::cos(glm::radians(particle.roll));
        const float sin = std::sin(glm::radians(particle.roll));

        std::array<View::Corner, 4> corners;
        for (int i = 0; i < 4; ++i) {
            // Taking off 0.5 puts the origin in the middle, about which the roll turns the quad.
            const Vec2 corner = (QuadCorners[i] - 0.5f) * shape * particle.size;
            corners[i] = {center + right * (corner.x * cos - corner.y * sin) + up * (corner.x * sin + corner.y * cos),
                          QuadCorners[i], shown};
        }
        view.AddQuad(*this, emitter.sprite, spriteScale, corners);
    }
}

}  // namespace engine
