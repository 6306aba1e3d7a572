// A device without room to keep what must be settled later: the action did not happen, and the player hears why, as
// nothing else on the screen would say it. Saves go on without the room to keep them, and the player hears of it once.
#pragma once

#include "cloud/Transport.h"

namespace game {

// True, after telling the player, when the answer is the device's own NoRoom.
bool TellIfDeviceFull(const cloud::Response& response);
void TellDeviceFull();

}  // namespace game
