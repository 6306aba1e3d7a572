// The watches that are open on this server. The store says which record changed; each watcher of it then reads the
// value afresh, so it always ends on the newest one however the announcements arrive.
#pragma once

#include <map>
#include <mutex>

#include "backend/Backend.h"
#include "backend/accounts/Caller.h"
#include "backend/accounts/Limits.h"
#include "backend/database/Layout.h"
#include "backend/store/Store.h"

namespace backend {

class Watches {
public:
    explicit Watches(Store& store);
    ~Watches();

    // The watch lasts as long as the result.
    std::shared_ptr<void> Open(const Caller& caller, const std::string& origin, const Path& path, Listener listener);

private:
    struct Watcher;

    void OnChange(const std::string& topic);
    void Refresh(Watcher& watcher);

    Store& store;
    OpenLimit byOrigin{100};
    OpenLimit byAccount{8};
    std::mutex mutex;
    std::multimap<std::string, std::shared_ptr<Watcher>> watchers;
};

}  // namespace backend
