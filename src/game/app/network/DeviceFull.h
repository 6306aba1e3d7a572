// A device without room to keep what must be settled later: the action did not happen, and the player hears why, as
// nothing else on the screen would say it.
#pragma once

#include "cloud/Transport.h"

namespace game {

// True, after telling the player, when the answer is the device's own NoRoom.
bool TellIfDeviceFull(const cloud::Response& response);

}  // namespace game
