// A fight of sixteen against sixteen: how much faster than real time it steps, and what drawing it at 1560 x 720 costs.
// The aims are 50 times, and 33 ms and 200 draw calls a frame on the software rasteriser.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/battle/stage/flow/StageManager.h"
#include "launch/drive/Driver.h"

namespace {

launch::DriverOptions Options() {
    launch::DriverOptions options;
    options.skipTutorial = true;
    return options;
}

// Every ordinary head and four leaders, no two alike.
void StartFullFight(launch::Driver& driver) {
    constexpr int heads[] = {100, 102, 104, 106, 200, 202, 204, 206, 208, 301, 303, 305, 307, 309, 500, 507,
                             101, 103, 105, 107, 201, 203, 205, 207, 300, 302, 304, 306, 308, 310, 503, 512};
    driver.Do("league");
    const int* head = heads;
    for (const char* side : {"player", "enemy"}) {
        driver.Do(fmt::format("clear {}", side));
        for (int cell = 0; cell < 16; ++cell)
            driver.Do(fmt::format("spawn {} {} {} {} 2 1 1", side, *head++, 4 - cell / 4, cell % 4 + 1));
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
    // In play, the board has been on the screen since the placement.
    driver.Renderer().Screenshot(engine::Screen::Size());
    driver.Do("draw 0");
    for (auto _ : state) {
        const launch::Json frames = driver.Do("draw 5");
        for (const char* figure : {"medianMs", "p99Ms", "slowestMs", "medianCpuMs", "slowestCpuMs", "drawCalls"})
            state.counters[figure] = frames[figure].get<double>();
    }
}
BENCHMARK(Drawn)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
