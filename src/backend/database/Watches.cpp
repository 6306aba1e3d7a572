#include "backend/database/Watches.h"

#include "backend/Refusal.h"
#include "backend/database/Records.h"

namespace backend {

struct Watches::Watcher {
    Path record;
    std::vector<std::shared_ptr<void>> places;
    std::mutex mutex;
    // Empty once the watch has ended.
    Listener listener;
    std::string lastSent;
};

Watches::Watches(Store& store) : store(store) {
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
        const std::lock_guard lock(mutex);
        watchers.erase(entry);
    });
    Refresh(*watcher);
    return subscription;
}

void Watches::OnChange(const std::string& topic) {
    std::vector<std::shared_ptr<Watcher>> concerned;
    {
        const std::lock_guard lock(mutex);
        auto [entry, end] = topic.empty() ? std::pair(watchers.begin(), watchers.end()) : watchers.equal_range(topic);
        for (; entry != end; ++entry) concerned.push_back(entry->second);
    }
    for (const auto& watcher : concerned) Refresh(*watcher);
}

void Watches::Refresh(Watcher& watcher) {
    const std::lock_guard lock(watcher.mutex);
    if (!watcher.listener) return;
    std::string value;
    store.Read([&](Sql& sql) { value = LoadWatched(sql, watcher.record); });
    if (value == watcher.lastSent) return;
    watcher.lastSent = std::move(value);
    watcher.listener(watcher.lastSent);
}

}  // namespace backend
