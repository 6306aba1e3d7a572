// What only grows in a player's record from one save to the next, by which a save that an older game kept, with no mark
// of its place among the account's writes, is known to be older than the record that the store holds. A save that
// changed nothing of it since (coins spent, a deck rearranged) cannot be told from a later one.
#pragma once

#include "game/data/record/Json.h"

namespace game {

// Whether `stored`, a record in its stored form, has moved on from `record` in anything that never goes back: runs
// played and finals won, the highest rank, the day's claims, the rank boxes opened, the cards' classes, or, at one pace
// of wings, when the next wing is due.
bool IsBehind(const Json& record, const Json& stored);

}  // namespace game
