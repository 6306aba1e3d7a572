// What the engine's tweens, animators, triggers and navigation cost for one step of a full board: two sides of sixteen
// that charge, stand and strike, shoot, and are put back on their cells every ten seconds.
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

// Has to be even, as `i ^ 1` gives each unit its opponent.
constexpr int Units = 32;

// Fighter finds reach and splash by name. Both clips share the tracks under `&all`, so a strike
// moves the same parts as standing does.
constexpr const char* UnitContent = R"(
with: [CapsuleCollider, NavAgent, NavObstacle, Animator]
children:
  - {name: reach}
  - {name: splash}
  - {name: body, children: [{name: left, at: [-1, 0, 0]}, {name: right, at: [1, 0, 0]}]}
clips:
  start: idle
  fade: 0.08
  clips:
    idle:
      loop: true
      tracks: &all
        body: {y: {0: 0, 0.3: 0.1, 0.6: 0}, scale: {0: 1, 0.3: 1.1, 0.6: 1}, rotate: {0: 0, 0.3: 9, 0.6: 0}}
        left: {y: {0: 0, 0.3: 0.2, 0.6: 0}, rotate: {0: 0, 0.3: 20, 0.6: 0}}
        right: {y: {0: 0, 0.3: 0.2, 0.6: 0}, rotate: {0: 0, 0.3: 80, 0.6: 0}}
    attack: {next: idle, tracks: *all}
  transitions: {to: attack, when: attack}
)";

class Zone : public Component, public TriggerListener {};

void MakeZone(Object& object, float radius) {
    object.Add<Zone>();
    object.Add<SphereCollider>()->radius = radius;
}

struct Fighter {
    Fighter() {
        MakeZone(*object->Find("reach"), 2);
        MakeZone(*object->Find("splash"), 3);
        MakeZone(*shot, 0.4f);
        for (Tween& bar : bars) bar = Tween::Value(object, 0, 1, 0.75f, [](float x) { benchmark::DoNotOptimize(x); });
    }

    // Afterwards just one of agent and obstacle is enabled: the agent at 2.6 or farther from the
    // target, the obstacle when nearer. Only a strike goes on to the animation, the shot and the
    // bars.
    void Fight(Vec3 target, bool strikes) const {
        const bool inReach = glm::distance(object->Position(), target) < 2.6f;
        agent->enabled = !inReach;
        obstacle->enabled = inReach;
        agent->SetDestination(target);
        if (!strikes) return;
        object->Get<Animator>()->SetTrigger("attack");
        shot->SetPosition(object->Position());
        shotBody->velocity = Normalized(target - object->Position()) * 20.0f;
        for (const Tween& bar : bars) bar.Retarget(1, 0);
    }

    // Members are initialised in this order, so object has to precede agent and obstacle, and shot
    // its body.
    Ref<Object> object = Instantiate(Data::Parse(UnitContent, "unit"));
    Ref<NavAgent> agent = object->Get<NavAgent>();
    Ref<NavObstacle> obstacle = object->Get<NavObstacle>();
    Ref<Object> shot = Object::Create("shot");
    Ref<Body> shotBody = shot->Add<Body>();
    Tween bars[7];
};

void FullBoardStep(benchmark::State& state) {
    // Declared before the fighters, so that it is there when they are made and outlives them.
    const World world;
    Instantiate(Data::Parse("{with: NavSurface, floor: [40, 24]}", "floor"));
    const std::vector<Fighter> fighters(Units);
    for (auto _ : state) {
        for (int i = 0; i < Units; ++i) {
            // Even units stand at negative x, odd ones opposite, in four rows and four columns a
            // side. Unit 13 gets x = 4.5 + 3 = 7.5 and z = 2 * 3 - 4.5 = 1.5; its opponent 12 gets
            // -7.5 in the same row.
            const Vec3 cell((4.5f + i / 8 * 3) * (i % 2 ? 1 : -1), 0, i / 2 % 4 * 3 - 4.5f);
            if (Time::Frame() % 600 == 0) fighters[i].agent->Warp(cell);
            // Adding i spreads the strikes: unit 5 strikes at frames 55 and 115, and no two of the
            // 32 in the same step.
            fighters[i].Fight(fighters[i ^ 1].object->Position(), (Time::Frame() + i) % 60 == 0);
        }
        World::Step();
    }
}
// Ten whole rounds of 600 steps, so that each run averages over the same mix of charging, standing
// and striking.
BENCHMARK(FullBoardStep)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
