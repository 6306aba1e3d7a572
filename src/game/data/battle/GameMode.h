// The kind of run.
#pragma once

namespace game {

enum class GameMode { Normal, Tween, Buff, Arena, Boss };

}  // namespace game
