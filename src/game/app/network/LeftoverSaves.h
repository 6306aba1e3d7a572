// Saves that could not be sent wait on this device, each for the account that made it, until a boot of that account
// knows whether they still apply. They may replace the stored record only while it still carries this device's id, or
// the login that this device last knew to be stored for that account; otherwise another device has signed in and
// played since, and its record stands. One that an older game kept, unstamped, is set aside once the stored record has
// moved on from it.
#pragma once

#include "cloud/KeptWrites.h"
#include "game/Prelude.h"
#include "game/data/record/Callback.h"

namespace game {

class LeftoverSaves {
public:
    // Before the player's records are read, so that what is sent is what they read. False when the store could not
    // be asked; the saves then wait for the next try.
    static Task Settle();
    // The login stamp that the record of the account `uid` carries in the store, as far as this device knows: after
    // it was read, or after a save that carried it was stored. Empty for no record.
    static void NoteStoredLogin(const std::string& uid, const std::string& stamp);
    // Whether a kept write is one that the game makes: a player's record that reads as one, or a part of it that
    // leaves it so.
    static bool IsOwnWrite(const cloud::KeptWrite& write);
    // Whether this run's boot dropped saves that another device's record had overtaken, for the player to hear once.
    static bool TakeDroppedNotice();
};

}  // namespace game
