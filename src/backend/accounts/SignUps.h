// How many accounts and logins may be made, anonymous or with a login. Each address may make 30 in any hour, and each
// network (a /48 of IPv6, a /24 of IPv4) 60; once a network has made its 60, an address of it may still go on while
// it has made less than its part of them, shared among the addresses that made any in the hour, so that one address
// cannot spend its neighbours' first starts. Nothing is counted for everyone together: that would be a bound that
// strangers could spend for all. Each server counts for itself, in memory.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "backend/Clock.h"

namespace backend {

class SignUps {
public:
    // Refuses the request when the origin may not make one now, with the wait until it may.
    void Spend(const std::string& origin, Millis now);
    // Gives back one that was spent at that time, for an account that was never made.
    void GiveBack(const std::string& origin, Millis spent);

private:
    struct Made {
        Millis at;
        std::string origin;
    };
    struct Network {
        // Within the last hour, oldest first.
        std::deque<Made> made;
        std::unordered_map<std::string, int> byOrigin;
    };

    // The caller holds the mutex for both.
    static void Expire(Network& network, Millis now);
    void SweepNow(Millis now);

    std::mutex mutex;
    std::unordered_map<std::string, Network> networks;
    std::size_t networksAtSweep = 0;
};

}  // namespace backend
