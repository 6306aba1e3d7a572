// A weighted random choice: an item's chance is its weight over the total.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

template <class T>
class RandomProbGenerator {
public:
    // An item that is already there keeps its first weight.
    void AddItem(T item, float prob) {
        if (std::ranges::find(items, item, &Entry::first) == items.end()) items.emplace_back(std::move(item), prob);
    }

    float GetTotalProb() const {
        float total = 0;
        for (const Entry& entry : items) total += entry.second;
        return total;
    }

    // These throw when nothing has any weight. Picking also removes the item.
    T SelectRandom() const { return Draw()->first; }
    T GetRandom() const { return SelectRandom(); }
    T PickRandom() {
        const auto drawn = Draw();
        T item = drawn->first;
        items.erase(drawn);
        return item;
    }

private:
    using Entry = std::pair<T, float>;

    auto Draw() const {
        float left = engine::Random::Range(0.0f, GetTotalProb());
        auto drawn = items.end();
        for (auto each = items.begin(); each != items.end() && left >= 0; ++each) {
            if (each->second > 0) drawn = each;
            left -= each->second;
        }
        if (drawn == items.end()) throw std::out_of_range("없는 아이템!");
        return drawn;
    }

    std::vector<Entry> items;
};

}  // namespace game
