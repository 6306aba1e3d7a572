// Matchmaking. Each round that a player fights leaves a board on a shelf for its mode, round and rating, and other
// players' runs are made of boards from the nearest shelves.
#pragma once

#include "backend/Clock.h"
#include "backend/accounts/Caller.h"
#include "backend/accounts/Limits.h"
#include "backend/game/Bots.h"
#include "backend/store/Store.h"

namespace backend {

// As the player's stored record has it; a new player's when there is none.
Standing StandingOf(Store& store, const Caller& caller);

class League {
public:
    // The content folder gives the rewards of runs. Medals count against `sharedWrites`.
    League(Store& store, const Clock& clock, const rules::HeadTable& heads, const Bots& bots,
           const std::filesystem::path& content, RateLimit& sharedWrites);

    Json Opponents(const Caller& caller, const Json& body, rules::Dice dice);
    void RecordResult(const Caller& caller, const Json& body, rules::Dice dice);
    // A report repeated under its request id is counted once.
    void AddMedals(const Caller& caller, const std::string& origin, const Json& body, std::string_view requestId);

private:
    Store& store;
    const Clock& clock;
    const rules::HeadTable& heads;
    const Bots& bots;
    RateLimit& sharedWrites;
    const int maxMedalsPerRun;
};

}  // namespace backend
