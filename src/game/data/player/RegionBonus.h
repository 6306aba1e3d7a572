// What each region does for its player's heads, as a factor on one stat.
#pragma once

namespace game {

inline constexpr float RedAttackBonus = 1.1f;
inline constexpr float BlueAttackSpeedBonus = 1.08f;
inline constexpr float GreenHealthBonus = 1.12f;

}  // namespace game
