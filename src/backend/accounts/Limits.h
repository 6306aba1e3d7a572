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

private:
    const int tries;
    const Millis period;
    std::mutex mutex;
    Millis periodStart = 0;
    std::unordered_map<std::string, int> spent;
};

// Wrong passwords for a login. Each address has an allowance of its own, so that strangers cannot lock the owner out.
// Once all addresses together have used up a larger one, only those that had tried the login before then may go on,
// and only while they have failed a few times at most: so the owner, who may have mistyped, still gets in, and no
// number of fresh addresses makes guessing any faster.
class PasswordGuesses {
public:
    // Refuses the request when the address may not try this name now.
    void Admit(const std::string& name, const std::string& origin, Millis now);
    void Failed(const std::string& name, const std::string& origin, Millis now);

private:
    struct Login {
        int failed = 0;
        // Every address that has tried, with its failures.
        std::unordered_map<std::string, int> failedFrom;
    };

    // The caller holds the mutex.
    Login& LoginNow(const std::string& name, Millis now);

    std::mutex mutex;
    Millis periodStart = 0;
    std::unordered_map<std::string, Login> logins;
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
