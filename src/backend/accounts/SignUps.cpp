#include "backend/accounts/SignUps.h"

#include <algorithm>

#include "backend/Refusal.h"
#include "backend/accounts/Limits.h"

namespace backend {
namespace {

constexpr Millis period = hour;
constexpr int byOrigin = 30;
constexpr int byNetwork = 60;
// Networks are swept of the hour's past once there are this many, or twice as many as at the last sweep.
constexpr std::size_t networksBeforeSweep = 1024;

// Whether an origin may make another, where the network's origins have made these and the network `total` in all.
bool Allowed(const std::string& origin, const std::unordered_map<std::string, int>& byOrigins, int total) {
    const auto own = byOrigins.find(origin);
    const int made = own == byOrigins.end() ? 0 : own->second;
    const auto sharing = static_cast<int>(byOrigins.size() + (own == byOrigins.end()));
    return made < byOrigin && (total < byNetwork || (made + 1) * sharing <= byNetwork);
}

}  // namespace

void SignUps::Spend(const std::string& origin, Millis now) {
    const std::lock_guard lock(mutex);
    SweepNow(now);
    Network& network = networks[NetworkOf(origin)];
    Expire(network, now);
    if (!Allowed(origin, network.byOrigin, static_cast<int>(network.made.size()))) {
        // The wait is until enough of the hour's have gone, as they go oldest first.
        auto counts = network.byOrigin;
        int total = static_cast<int>(network.made.size());
        Millis until = now;
        for (const Made& made : network.made) {
            until = made.at + period;
            --total;
            if (--counts[made.origin] == 0) counts.erase(made.origin);
            if (Allowed(origin, counts, total)) break;
        }
        throw Refusal(Status::TooManyTries, "too many new accounts; wait a while", SecondsUntil(until, now));
    }
    network.made.push_back({now, origin});
    ++network.byOrigin[origin];
}

void SignUps::GiveBack(const std::string& origin, Millis spent) {
    const std::lock_guard lock(mutex);
    const auto network = networks.find(NetworkOf(origin));
    if (network == networks.end()) return;
    auto& made = network->second.made;
    const auto given = std::find_if(made.rbegin(), made.rend(),
                                    [&](const Made& each) { return each.at == spent && each.origin == origin; });
    if (given == made.rend()) return;
    made.erase(std::next(given).base());
    if (--network->second.byOrigin[origin] == 0) network->second.byOrigin.erase(origin);
}

void SignUps::Expire(Network& network, Millis now) {
    while (!network.made.empty() && network.made.front().at + period <= now) {
        const std::string& origin = network.made.front().origin;
        if (--network.byOrigin[origin] == 0) network.byOrigin.erase(origin);
        network.made.pop_front();
    }
}

void SignUps::SweepNow(Millis now) {
    if (networks.size() < std::max(networksBeforeSweep, 2 * networksAtSweep)) return;
    for (auto network = networks.begin(); network != networks.end();) {
        Expire(network->second, now);
        network = network->second.made.empty() ? networks.erase(network) : std::next(network);
    }
    networksAtSweep = networks.size();
}

}  // namespace backend
