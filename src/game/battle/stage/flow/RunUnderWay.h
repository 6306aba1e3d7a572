// Whether a run is under way, kept in the player's record across a restart. A run that the game closes in, or leaves
// for the lobby, before its outcome is kept is cut short: its entry is spent, and the lobby says so once.
#pragma once

#include <optional>

#include "game/data/battle/GameMode.h"

namespace game::RunUnderWay {

// In the save that spends the run's entry, so that no entry is ever spent without it; saves the record.
void Start(GameMode mode);
// As the run's first round begins: marks a run that was entered other than through an entry that spends.
void Begin(GameMode mode);
// In the save that keeps the run's outcome, however the run is left after.
void End();
// The kind of run that was cut short, if one was; from then on none was, in a save of its own.
std::optional<GameMode> TakeCutShort();

}  // namespace game::RunUnderWay
