// The game as a player meets it: in a window, with sound, in real time.
#pragma once

#include "launch/GameOptions.h"

namespace launch {

// Returns when the player quits. Throws, with one line for the player, when the game cannot start.
void Play(const GameOptions& options, bool fullscreen);

}  // namespace launch
