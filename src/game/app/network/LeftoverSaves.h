// Saves that an earlier run could not send wait on this device until the boot knows whether they still apply. They
// may replace the stored record only while it still carries the login that this device last knew to be stored;
// otherwise another device has signed in and played since, and its record stands.
#pragma once

#include "game/Prelude.h"
#include "game/data/record/Callback.h"

namespace game {

class LeftoverSaves {
public:
    // Before the player's records are read, so that what is sent is what they read. False when the store could not
    // be asked; the saves then wait for the next try.
    static Task Settle();
    // The login stamp that the stored record carries, as far as this device knows: after it was read, or after a save
    // that carried a new one was stored. Empty for no record.
    static void NoteStoredLogin(const std::string& stamp);
};

}  // namespace game
