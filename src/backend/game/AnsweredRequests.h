// What the game server remembers of the calls that each player made under a request id, so that a call repeated
// because its answer was lost is answered as it was the first time and changes nothing more. A device makes its next
// call of a kind only once it has heard the answer to the one before, but the account's other devices go on calling
// meanwhile: each kind keeps a window of the player's latest answers, wide enough for what a device may still send
// again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/accounts/Caller.h"
#include "backend/store/Store.h"

namespace backend {

// Answers of each kind kept for a player. A day's claim waits on a device until its account's next calendar, so this is
// a month of the other devices' claims; a medal report waits until its save is stored, which is fewer reports than a
// day of play makes.
constexpr int answersKeptPerKind = 32;

// The answer to that request, if it is among the player's latest of its kind; never for a call without an id.
std::optional<std::string> EarlierAnswer(Sql& sql, const Caller& caller, std::string_view kind,
                                         std::string_view requestId);
// Beside the latest of its kind, forgetting the oldest beyond the window, in the transaction that does what the call
// asked for.
void RememberAnswer(Transaction& transaction, const Caller& caller, std::string_view kind, std::string_view requestId,
                    std::string_view answer);

}  // namespace backend
