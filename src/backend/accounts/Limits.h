// How much one address or one account may ask for. Each server counts for itself, in memory.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "backend/Clock.h"
#include "backend/Message.h"

namespace backend {

// Who a request is counted against. Empty, and so exempt, for this machine itself, unless it is a proxy that forwards
// an address; nobody else is believed about that. Refuses a forwarded address that cannot be read.
std::string OriginOf(const Request& request);

// Allows each key so many tries in a period.
class RateLimit {
public:
    RateLimit(int tries, Millis period) : tries(tries), period(period) {}

    // Refuses the request when the key has none left.
    void Spend(const std::string& key, Millis now);
    // For limits on what turns out to be wrong only afterwards.
    int Spent(const std::string& key, Millis now);
    void Count(const std::string& key, Millis now);

    const int tries;

private:
    // The caller holds the mutex.
    int& SpentNow(const std::string& key, Millis now);

    const Millis period;
    std::mutex mutex;
    Millis periodStart = 0;
    std::unordered_map<std::string, int> spent;
};

// Wrong passwords for a login. Each address has an allowance of its own, so that strangers cannot lock the owner out;
// and once all of them together have used up a larger one, an address may only try while it has not failed for the
// login, so that guessing stays slow from however many addresses.
class PasswordGuesses {
public:
    // Refuses the request when the address may not try this name now.
    void Admit(const std::string& name, const std::string& origin, Millis now);
    void Failed(const std::string& name, const std::string& origin, Millis now);

private:
    RateLimit byAddress{10, 10 * minute};
    RateLimit byName{30, 10 * minute};
};

// Allows each key so many things open at once.
class OpenLimit {
public:
    explicit OpenLimit(int places) : places(places) {}

    // A place that is given back when the result goes. Refuses the request when the key has none left.
    std::shared_ptr<void> Take(const std::string& key);

private:
    const int places;
    std::mutex mutex;
    std::unordered_map<std::string, int> taken;
};

}  // namespace backend
