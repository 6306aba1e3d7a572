// Places that callers hold open, shared out among their networks. One network holds at most a sixteenth of them, and
// once all are held, a network that holds fewer than another takes the newest place of the one that holds the most;
// so however many networks there are, each keeps as many places as the others.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace backend {

class NetworkShares {
public:
    explicit NetworkShares(int places);

    // A place that is given back when the result goes. `end` is called, on the thread that takes it, when another
    // network takes this place. Refuses the request when its network holds its share, or when every place is held and
    // no network holds more than one beyond what this one would then.
    std::shared_ptr<void> Take(const std::string& network, std::function<void()> end);

private:
    struct Holder;
    using Holders = std::list<Holder*>;
    struct Holder {
        std::string network;
        std::function<void()> end;
        // Empty once its place has been taken.
        std::optional<Holders::iterator> at;
    };

    // The caller holds the mutex.
    void Release(Holder& holder);

    const int places;
    const int share;
    std::mutex mutex;
    // Each network's newest last.
    std::unordered_map<std::string, Holders> byNetwork;
    int held = 0;
};

}  // namespace backend
