// What the battle's HUD is laid out for: placing heads, the fight, or the round's result.
#pragma once

namespace game {

enum class UIStatus { Ready, InWave, End };

}  // namespace game
