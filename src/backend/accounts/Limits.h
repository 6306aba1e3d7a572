// How much one address or one account may ask for. Each server counts for itself, in memory.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/Clock.h"
#include "backend/Message.h"

namespace backend {

// Who a request is counted against. Empty, and so exempt, for this machine itself, unless it is a proxy that forwards
// an address; nobody else is believed about that. Refuses a forwarded address that cannot be read.
std::string OriginOf(const Request& request);
// The wider network of an origin, which one household or one small site is given as a rule: of IPv6 the /48, of IPv4
// the /24. Other origins stand for themselves.
std::string NetworkOf(const std::string& origin);

// A refusal's wait, in whole seconds and at least one, for a limit that lets the caller in again at the end.
int SecondsUntil(Millis end, Millis now);

// Allows each key so many tries in a period. It keeps at most so many keys: to make room it forgets the one that has
// spent least, the oldest of those first, and a key that it does not know has spent nothing. So a key is refused for
// its own tries alone, however many others come; and before it forgets a key that has spent some, others must have
// spent as much on every other key that it keeps, which they could as well have spent from keys of their own.
class RateLimit {
public:
    RateLimit(int tries, Millis period, std::size_t keys = 1 << 17)
        : tries(tries), period(period), keys(keys), bySpent(tries + 1) {}

    // Refuses the request when the key has none left.
    void Spend(const std::string& key, Millis now);
    // Spends more for a try that was let in and turned out to cost more, though never more than are left. It refuses
    // nothing, so that the answer to that try says nothing of what it cost.
    void Charge(const std::string& key, Millis now, int count);
    // The same refusal, but nothing is spent and nothing kept: for a try that may yet fail on its own, after costly
    // work.
    void Check(const std::string& key, Millis now);
    // Gives back a try that was spent at that time, for one that the server never got to check.
    void GiveBack(const std::string& key, Millis spent);

private:
    struct Kept {
        int spent = 0;
        std::list<const std::string*>::iterator place;
    };
    using Table = std::unordered_map<std::string, Kept>;

    // The caller holds the mutex.
    void Begin(Millis now);
    int Spent(const std::string& key, Millis now);
    void Add(const std::string& key, int count);
    void Move(Table::iterator key, int spent);

    const int tries;
    const Millis period;
    const std::size_t keys;
    std::mutex mutex;
    Millis periodStart = 0;
    Table spent;
    // The keys kept, by what they have spent; the oldest to reach it first.
    std::vector<std::list<const std::string*>> bySpent;
};

// Wrong passwords for a login. Each address has an allowance of its own, so that strangers cannot lock the owner out.
// Once all addresses together have used up a larger one, only those that had a guess checked before then may go on,
// and only while they have failed a few times at most: so the owner, who may have mistyped, still gets in, and no
// number of fresh addresses makes guessing any faster. A guess counts as wrong from the moment it is admitted, so
// that guesses still being checked cannot slip past the allowances together.
class PasswordGuesses {
public:
    // Refuses the request when the address may not try this name now. Otherwise tells how far the guess may be one of
    // many, as HashingFor::erred: by whether any guess at the login is counted as wrong, and whose.
    int Admit(const std::string& name, const std::string& origin, Millis now);
    // Every admitted guess ends in one of these, with the time it was admitted. One that was never checked, as when
    // the hashing line turned it away, is withdrawn as if it had not been made. Only checked guesses are remembered,
    // so the logins and addresses kept are no more than the passwords that the line has checked in the period.
    void Checked(const std::string& name, const std::string& origin, Millis admitted, bool right);
    void Withdraw(const std::string& name, const std::string& origin, Millis admitted);

private:
    struct Address {
        // Wrong, or not yet checked.
        int counted = 0;
        // Had a guess checked in this period, and a right one.
        bool checked = false;
        bool right = false;
    };
    struct Login {
        int counted = 0;
        std::unordered_map<std::string, Address> from;
    };

    // The caller holds the mutex.
    Login& LoginNow(const std::string& name, Millis now);
    void Settle(const std::string& name, const std::string& origin, Millis admitted, bool checked, bool wrong);

    std::mutex mutex;
    Millis periodStart = 0;
    std::unordered_map<std::string, Login> logins;
};

// Allows each key so many things open at once. A refused caller is asked to wait a few seconds, since a place may be
// given back at any moment.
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
