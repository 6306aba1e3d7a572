// The database as a player meets it: an allow-list of what may be read and written, with everything else forbidden.
#pragma once

#include "backend/Clock.h"
#include "backend/Message.h"
#include "backend/Text.h"
#include "backend/accounts/Caller.h"
#include "backend/accounts/Limits.h"
#include "backend/database/Layout.h"
#include "backend/database/Records.h"
#include "backend/store/Store.h"

namespace backend {

class Database {
public:
    // The ranking's stand-ins on the day of a moment.
    using RankingStandIns = std::function<StandIns(Millis now)>;

    // Writes to what all players share are counted against `sharedWrites`, and the rest against `ownWrites`.
    Database(Store& store, const Clock& clock, RateLimit& sharedWrites, RateLimit& ownWrites,
             RankingStandIns rankingStandIns)
        : store(store),
          clock(clock),
          sharedWrites(sharedWrites),
          ownWrites(ownWrites),
          rankingStandIns(std::move(rankingStandIns)) {}

    Response Read(const Caller& caller, const Path& path);
    Response Query(const Path& path, const Target& target);
    void Write(const Caller& caller, const Path& path, const Request& request);

private:
    Store& store;
    const Clock& clock;
    RateLimit& sharedWrites;
    RateLimit& ownWrites;
    RankingStandIns rankingStandIns;
};

}  // namespace backend
