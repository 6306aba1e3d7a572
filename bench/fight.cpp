// A fight of sixteen against sixteen: how much faster than real time it steps, and what drawing it at 1560 x 720 costs.
// The aims are 50 times, and 33 ms and 200 draw calls a frame on the software rasteriser.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "game/battle/stage/flow/StageManager.h"
#include "launch/drive/Driver.h"

namespace {

launch::DriverOptions Options() {
    launch::DriverOptions options;
    options.skipTutorial = true;
    return options;
}

// Shooters behind, fighters in front, and a leader among them.
void StartFullFight(launch::Driver& driver) {
    constexpr int columns[4][4] = {
        {302, 101, 101, 302}, {101, 201, 201, 101}, {103, 105, 500, 103}, {100, 102, 102, 100}};
    driver.Do("league");
    for (const char* side : {"player", "enemy"}) {
        driver.Do(fmt::format("clear {}", side));
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                driver.Do(fmt::format("spawn {} {} {} {} 2 1 1", side, columns[x][y], x + 1, y + 1));
            }
        }
    }
    driver.Do("click StartWave");
}

void Undrawn(benchmark::State& state) {
    launch::Driver driver(Options());
    StartFullFight(driver);
    const double start = engine::Time::Now();
    for (auto _ : state) {
        driver.StepUntil([] { return game::StageManager::instance->CurrentPhase() != game::StagePhase::Fight; }, 120);
    }
    state.counters["timesRealTime"] = benchmark::Counter(engine::Time::Now() - start, benchmark::Counter::kIsRate);
}
BENCHMARK(Undrawn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void Drawn(benchmark::State& state) {
    launch::Driver driver(Options());
    StartFullFight(driver);
    for (auto _ : state) {
        const launch::Json frames = driver.Do("draw 5");
        for (const char* figure : {"medianMs", "p99Ms", "drawCalls"})
            state.counters[figure] = frames[figure].get<double>();
    }
}
BENCHMARK(Drawn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
