// The kinds of run. Normal, Tween (two copies of the super head) and Buff (buff cells) are the league's variants.
#pragma once

namespace game {

enum class GameMode { Normal, Tween, Buff, Arena, Boss };

}  // namespace game
