// Seeded random numbers. `Random` decides the game; `VisualRandom` is for what is only seen or heard, so that drawing
// or not drawing never changes a fight.
#pragma once

#include <cstdint>
#include <utility>

namespace engine {

template <class Stream>
class RandomStream {
public:
    static void Seed(uint64_t seed) { state = seed; }

    // From `min` up to but not including `max`; `min` when that range is empty.
    static int Range(int min, int max) {
        return max <= min ? min : static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
    }
    // From `min` to `max`, both included.
    static float Range(float min, float max) { return min + (max - min) * Value(); }
    // From 0 to 1, both included.
    static float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

    // The list must not be empty.
    template <class List>
    static auto Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }
    template <class List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    // SplitMix64.
    static uint64_t Next() {
        uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    static inline uint64_t state = 0;
};

using Random = RandomStream<struct GameStream>;
using VisualRandom = RandomStream<struct VisualStream>;

}  // namespace engine
