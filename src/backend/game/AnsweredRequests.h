// What the game server remembers of the last call of each kind that each player made under a request id, so that a
// call repeated because its answer was lost is answered as it was the first time and changes nothing more. A game makes
// its next call of a kind only once it has heard the answer to the one before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/accounts/Caller.h"
#include "backend/store/Store.h"

namespace backend {

// The answer to that request, if it was the player's last of its kind; never for a call without an id.
std::optional<std::string> EarlierAnswer(Sql& sql, const Caller& caller, std::string_view kind,
                                         std::string_view requestId);
// In place of the last one of its kind, in the transaction that does what the call asked for.
void RememberAnswer(Transaction& transaction, const Caller& caller, std::string_view kind, std::string_view requestId,
                    std::string_view answer);

}  // namespace backend
