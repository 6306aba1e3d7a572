// How rare a head is, which decides the boxes it comes from and the class its card starts at.
#pragma once

#include <array>

namespace rules {

enum class Rarity { Normal, Magic, Epic, Legendary };

inline constexpr std::array rarities{Rarity::Normal, Rarity::Magic, Rarity::Epic, Rarity::Legendary};

constexpr int InitialClassLevel(Rarity rarity) {
    return 1 + 2 * static_cast<int>(rarity);
}

}  // namespace rules
