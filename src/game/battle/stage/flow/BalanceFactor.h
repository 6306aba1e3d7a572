// How strong an opponent's heads are made: weaker against a new player, and tunable from afar.
#pragma once

#include <algorithm>

namespace game {

// 0.7 up to a rating of 500, then 0.03 more for every 45 points begun, until it is 1.
constexpr float BalanceFactor(int rating, float remoteFactor) {
    const int steps = (std::clamp(rating, 500, 950) - 500 + 44) / 45;
    return std::clamp(static_cast<float>(70 + 3 * steps) / 100 * remoteFactor, 0.7f, 1.4f);
}

}  // namespace game
