// The side of the world that a player fights for.
#pragma once

namespace game {

enum class Region { None, Red, Blue, Green };

}  // namespace game
