// What widgets cost in a step that is not drawn.
#include <benchmark/benchmark.h>

#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

using namespace engine;

static void ThirtyTwoMovingBars(benchmark::State& state) {
    World world;
    const Ref<Object> canvas = Instantiate(Data::Parse(R"(
        {with: Canvas, children: [{repeat: 32, with: Canvas, children: [
          {with: Plate, size: [120, 20]}, {with: Text},
          {with: RowLayout, children: [{repeat: 9, with: Image, size: 20}]}]}]})",
                                                       "bars"));
    const auto texts = canvas->GetAllInChildren<Text>();
    int step = 0;
    for (auto _ : state) {
        for (const Ref<Text>& text : texts) {
            text->text = std::to_string(++step);
            text->object->Parent()->SetAnchoredPosition(Vec2(step % 100));
        }
        World::Step();
    }
}
BENCHMARK(ThirtyTwoMovingBars)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
