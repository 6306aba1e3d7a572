// Random draws that give the same results for a seed with any standard library.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace rules {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    // From 0 to count - 1.
    int Below(std::size_t count) { return static_cast<int>(Next() % count); }
    bool Chance(double probability) { return static_cast<double>(Next() >> 11) * 0x1p-53 < probability; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
    }

private:
    std::uint64_t state;
};

}  // namespace rules
