// The short way to the signed-in player's record, which the whole game reads and changes in place. Whoever changes it
// saves it: `Player().UploadData()`.
#pragma once

#include "game/data/player/UserData.h"

namespace game {

UserData& Player();

}  // namespace game
