/*
 * Keeps the open watches by record and tells their listeners when the watched value changes or
 * their sign-in ends. Opening a watch and a change announced by the store both lead to Refresh,
 * which reads once and then reports to each watcher or ends it. One mutex guards the map and each
 * watcher has another for its listener; the two are never held together here. A listener runs
 * under its watcher's lock, so it must not drop its own subscription from within the call.
 */
#include "backend/database/Watches.h"

#include <algorithm>
#include <set>

#include "backend/Refusal.h"
#include "backend/database/Records.h"

namespace backend {
struct Watches::Watcher {
    Path record;
    std::string uid;
    std::int64_t signIn = 0;
    std::vector<std::shared_ptr<void>> places;
    std::mutex mutex;
    // Empty once the watch has ended.
    Listener listener;
    // Null until the first report, so that the first value is sent even when it is empty.
    std::shared_ptr<const std::string> lastSent;
};

Watches::Watches(Store& store, int held) : store(store), byNetwork(held) {
    store.Subscribe([this](const std::string& topic) { OnChange(topic); });
}

Watches::~Watches() {
    store.Subscribe({});
}

std::shared_ptr<void> Watches::Open(const Caller& caller, const std::string& origin, const Path& path,
                                    Listener listener) {
    const Place place(path);
    if (place.record != PlayerRecord(caller.uid) || Join(place.inside) != watchedKey) {
        throw Refusal(Status::Forbidden, "only your own DeviceID can be watched");
    }
    const auto watcher = std::make_shared<Watcher>();
    watcher->record = place.record;
    watcher->uid = caller.uid;
    watcher->signIn = caller.signIn;
    watcher->listener = std::move(listener);
    if (!origin.empty()) {
        // The watcher holds the place this callback is given to, so a strong pointer here could
        // keep the watcher alive for good. The listener is taken out before it is called, so it
        // hears of the end once.
        const auto end = [weak = std::weak_ptr(watcher)] {
            const auto ended = weak.lock();
            if (!ended) return;
            const std::lock_guard lock(ended->mutex);
            if (ended->listener) std::exchange(ended->listener, nullptr)(nullptr);
        };
        watcher->places = {byOrigin.Take(origin), byAccount.Take(caller.uid), byNetwork.Take(origin, caller.uid, end)};
    }

    // Entered in the map before the first read: a change that the read misses is announced to an
    // entry that is already there.
    std::unique_lock lock(mutex);
    const auto entry = watchers.emplace(Join(place.record), watcher);
    lock.unlock();
    // Owns nothing; the map does. Its deleter clears the listener under the watcher's lock, so no
    // report is running or can start afterwards, and lets go of that lock before the erase may
    // destroy the mutex. The iterator stays valid while other entries come and go.
    std::shared_ptr<void> subscription(watcher.get(), [this, entry](Watcher* ended) {
        {
            const std::lock_guard lock(ended->mutex);
            ended->listener = nullptr;
        }
        const std::lock_guard lock(mutex);
        watchers.erase(entry);
    });
    Refresh({watcher});
    return subscription;
}

void Watches::OnChange(const std::string& topic) {
    std::map<std::string, Watchers> concerned;
    {
        const std::lock_guard lock(mutex);
        auto [entry, end] = topic.empty() ? std::pair(watchers.begin(), watchers.end()) : watchers.equal_range(topic);
        // An empty topic concerns every record; grouping them keeps it to one read for each.
        for (; entry != end; ++entry) concerned[entry->first].push_back(entry->second);
    }
    for (auto& [record, each] : concerned) Refresh(std::move(each));
}

// Each watcher's lock is held from the read to the report, so that a later read is never reported first. They are
// taken in one order everywhere.
void Watches::Refresh(Watchers concerned) {
    std::ranges::sort(concerned);
    std::vector<std::unique_lock<std::mutex>> locks;
    for (const auto& watcher : concerned) locks.emplace_back(watcher->mutex);
    std::erase_if(concerned, [](const auto& watcher) { return !watcher->listener; });
    if (concerned.empty()) return;

    // Any of them will do for the uid, since Open lets only the owner watch a record.
    const Watcher& any = *concerned.front();
    std::string value;
    std::set<std::int64_t> signIns;
    // The account is read after the value, so a value written after a sign-out is never taken for one before it.
    store.Read([&](Sql& sql) {
        value = LoadWatched(sql, any.record);
        for (const Row& row : sql.Run("SELECT sign_in FROM tokens JOIN accounts USING (uid) "
                                      "WHERE uid = $1 AND banned = 0",
                                      {any.uid})) {
            signIns.insert(row.Number(0));
        }
    });
    const auto shared = std::make_shared<const std::string>(std::move(value));
    for (const auto& watcher : concerned) {
        if (!signIns.contains(watcher->signIn)) {
            std::exchange(watcher->listener, nullptr)(nullptr);
        } else if (!watcher->lastSent || *watcher->lastSent != *shared) {
            watcher->lastSent = shared;
            watcher->listener(shared);
        }
    }
}

void EndWatches(Transaction& transaction, const std::string& uid) {
    // The value need not have changed: Refresh ends the watchers whose sign-in is gone and sends
    // the others nothing they already have.
    transaction.Announce(Join(PlayerRecord(uid)));
}

}  // namespace backend
