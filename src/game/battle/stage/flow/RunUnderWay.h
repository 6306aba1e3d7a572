// Whether a run is under way, and whose, kept on the device across a restart. A run that the game closes in, or leaves
// for the lobby, before its outcome is kept is cut short: its entry is spent, and the lobby says so once.
#pragma once

#include <optional>

#include "game/data/battle/GameMode.h"

namespace game::RunUnderWay {

// As the run's first round begins.
void Start(GameMode mode);
// Once the run's outcome is kept, however the run is left after.
void End();
// The kind of run of the signed-in account that was cut short, if one was; from then on none was.
std::optional<GameMode> TakeCutShort();

}  // namespace game::RunUnderWay
