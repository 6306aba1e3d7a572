/*
 * Checks how many particles an emitter has alive at a given time, and when a system with children
 * counts as playing. The emitter is asked for a moment directly, with no world stepped up to it,
 * while playing is followed through `World::Run`.
 */
#include "WorldTest.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

using ParticleTest = WorldTest;

TEST_F(ParticleTest, ParticlesAreBornAndDieOnTime) {
    // A particle counts if it was born within the last `life` seconds, before the duration ended
    // and before `stoppedAt`; 99 is later than every time asked for. Looping bursts at 7.0 and 7.5
    // give 10 at 7.7. With rate 10 and duration 2, those born at 1.6 to 1.9 give 4 at 2.55.
    // Stopped at 49.35, only 49.1, 49.2 and 49.3 are left at 50.05.
    const struct {
        const char* fields;
        double time, stoppedAt;
        size_t alive;
    } cases[] = {
        {"burst: 5, life: 1", 0, 99, 5},
        {"burst: 5, life: 1", 1.01, 99, 0},
        {"burst: 5, life: 1, delay: 2", 1.9, 99, 0},
        {"burst: 5, life: 1, delay: 2", 2.9, 99, 5},
        {"burst: 5, life: 1, duration: 0.5, loop: true", 7.7, 99, 10},
        {"rate: 10, life: 1, duration: 2", 2.55, 99, 4},
        {"rate: 10, life: 1, loop: true", 50.05, 99, 10},
        {"rate: 10, life: 1, loop: true", 50.05, 49.35, 3},
    };
    for (const auto& each : cases) {
        const auto system = Make(fmt::format("{{with: ParticleSystem, {}}}", each.fields))->Get<ParticleSystem>();
        EXPECT_EQ(system->emitter.Alive(each.time, 1, 0, each.stoppedAt).size(), each.alive)
            << each.fields << each.time;
    }
}

TEST_F(ParticleTest, PlaysWithItsChildrenWhileShownAndLeavesTheGamesRandomAlone) {
    Random::Seed(7);
    // The value that seed 7 gives first. Getting it again at the end proves that the effect drew
    // nothing from the game's generator.
    const float next = Random::Value();
    Random::Seed(7);

    const auto effect = Make(R"(
        with: ParticleSystem
        playOnShow: false
        life: 0.5
        children: [{with: ParticleSystem, playOnShow: false, burst: 3, life: 1}])");
    const auto system = effect->Get<ParticleSystem>();
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    World::Run(0.9f);
    // The child's burst lives for 1 second, so the parent counts as playing at 0.9 and no longer
    // at 1.1.
    EXPECT_TRUE(system->IsPlaying());
    World::Run(0.2f);
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    // Hiding ends the play, and with playOnShow off showing does not start it again.
    effect->Hide();
    effect->Show();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Random::Value(), next);
}

}  // namespace
