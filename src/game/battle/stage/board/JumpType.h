// Where a jumping head lands on the other side's board when a fight starts.
#pragma once

namespace game {

enum class JumpType { None, Back, Center, Front };

}  // namespace game
