#include "backend/database/Watches.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "backend/Refusal.h"
#include "backend/database/Records.h"

namespace backend {
namespace {

constexpr int networkShare = 16;
// Seconds: another watch may end at any moment.
constexpr int placeWait = 5;

}  // namespace

struct Watches::Watcher {
    Path record;
    std::string uid;
    std::int64_t signIn = 0;
    std::vector<std::shared_ptr<void>> places;
    // Where it stands among its network's watches, while it is counted.
    std::string network;
    std::optional<std::list<std::weak_ptr<Watcher>>::iterator> counted;
    std::mutex mutex;
    // Empty once the watch has ended.
    Listener listener;
    std::shared_ptr<const std::string> lastSent;
};

Watches::Watches(Store& store, int held) : store(store), held(held), share(std::max(1, held / networkShare)) {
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
    if (!origin.empty()) watcher->places = {byOrigin.Take(origin), byAccount.Take(caller.uid)};

    std::unique_lock lock(mutex);
    const auto entry = watchers.emplace(Join(place.record), watcher);
    lock.unlock();
    std::shared_ptr<void> subscription(watcher.get(), [this, entry](Watcher* ended) {
        {
            const std::lock_guard lock(ended->mutex);
            ended->listener = nullptr;
        }
        {
            const std::lock_guard lock(countingMutex);
            if (ended->counted) Uncount(*ended);
        }
        const std::lock_guard lock(mutex);
        watchers.erase(entry);
    });
    if (!origin.empty()) Count(watcher, NetworkOf(origin));
    Refresh({watcher});
    return subscription;
}

void Watches::Count(const std::shared_ptr<Watcher>& watcher, const std::string& network) {
    std::shared_ptr<Watcher> ending;
    {
        const std::lock_guard lock(countingMutex);
        const auto own = byNetwork.find(network);
        const std::size_t holds = own == byNetwork.end() ? 0 : own->second.size();
        if (std::cmp_greater_equal(holds, share)) {
            throw Refusal(Status::TooManyTries, "your network holds too many watches", placeWait);
        }
        if (counted >= held) {
            const auto most =
                std::ranges::max_element(byNetwork, {}, [](const auto& each) { return each.second.size(); });
            if (most->second.size() <= holds + 1) {
                throw Refusal(Status::TooManyTries, "the server holds all the watches that it can", placeWait);
            }
            ending = most->second.back().lock();
            Uncount(*ending);
        }
        auto& watches = byNetwork[network];
        watcher->network = network;
        watcher->counted = watches.insert(watches.end(), watcher);
        ++counted;
    }
    if (!ending) return;
    const std::lock_guard lock(ending->mutex);
    if (ending->listener) std::exchange(ending->listener, nullptr)(nullptr);
}

void Watches::Uncount(Watcher& watcher) {
    const auto network = byNetwork.find(watcher.network);
    network->second.erase(*std::exchange(watcher.counted, std::nullopt));
    if (network->second.empty()) byNetwork.erase(network);
    --counted;
}

void Watches::OnChange(const std::string& topic) {
    std::map<std::string, Watchers> concerned;
    {
        const std::lock_guard lock(mutex);
        auto [entry, end] = topic.empty() ? std::pair(watchers.begin(), watchers.end()) : watchers.equal_range(topic);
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
    transaction.Announce(Join(PlayerRecord(uid)));
}

}  // namespace backend
