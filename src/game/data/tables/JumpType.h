// Where on the other side's board a jumping head lands when the fight starts.
#pragma once

namespace game {

enum class JumpType { None, Back, Center, Front };

}  // namespace game
