// The watches that are open on this server. The store says which record changed; the watchers of it then get the value
// read afresh, once for all of them, so they always end on the newest one however the announcements arrive. A watch
// lasts as long as the sign-in that opened it.
#pragma once

#include <map>
#include <mutex>

#include "backend/Backend.h"
#include "backend/NetworkShares.h"
#include "backend/accounts/Caller.h"
#include "backend/accounts/Limits.h"
#include "backend/database/Layout.h"
#include "backend/store/Store.h"

namespace backend {

class Watches {
public:
    // Callers that are counted hold `held` watches at most, shared out among their networks, addresses and accounts.
    Watches(Store& store, int held);
    ~Watches();

    // The watch lasts as long as the result.
    std::shared_ptr<void> Open(const Caller& caller, const std::string& origin, const Path& path, Listener listener);

private:
    struct Watcher;
    using Watchers = std::vector<std::shared_ptr<Watcher>>;

    void OnChange(const std::string& topic);
    // The watchers of one record.
    void Refresh(Watchers concerned);

    Store& store;
    OpenLimit byOrigin{100};
    OpenLimit byAccount{8};
    std::mutex mutex;
    std::multimap<std::string, std::shared_ptr<Watcher>> watchers;
    NetworkShares byNetwork;
};

// Every transaction that ends sign-ins of a player, or bans them, calls this, so that each server ends their watches
// once it commits.
void EndWatches(Transaction& transaction, const std::string& uid);

}  // namespace backend
