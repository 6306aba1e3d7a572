#include "backend/accounts/Limits.h"

#include <arpa/inet.h>

#include <algorithm>

#include "backend/Refusal.h"
#include "backend/Text.h"

namespace backend {
namespace {

// The address's bytes: four of IPv4, or of IPv6 the eight that a whole household shares. Empty for loopback.
std::string Network(const std::string& address) {
    in6_addr parsed{};
    const auto* bytes = reinterpret_cast<const char*>(&parsed);
    if (inet_pton(AF_INET6, address.c_str(), &parsed) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&parsed)) return "";
        if (!IN6_IS_ADDR_V4MAPPED(&parsed)) return {bytes, 8};
        bytes += 12;
    } else if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) {
        return "unknown";
    }
    return bytes[0] == 127 ? "" : std::string(bytes, 4);
}

bool IsPort(std::string_view text) {
    const auto port = WholeNumber(text);
    return port && *port <= 65535;
}

// The host of an address as proxies write it: IPv4 with or without a port, IPv6 bare or in brackets, and then with
// or without one. Empty when it is none of these.
std::string ForwardedHost(std::string_view address) {
    if (address.starts_with('[')) {
        const std::size_t end = address.find(']');
        const std::string_view rest = address.substr(std::min(end, address.size() - 1) + 1);
        if (end == std::string_view::npos || !(rest.empty() || (rest.starts_with(':') && IsPort(rest.substr(1))))) {
            return "";
        }
        const std::string_view host = address.substr(1, end - 1);
        return host.find(':') == std::string_view::npos ? "" : std::string(host);
    }
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || address.find(':', colon + 1) != std::string_view::npos) {
        return std::string(address);
    }
    return IsPort(address.substr(colon + 1)) ? std::string(address.substr(0, colon)) : "";
}

}  // namespace

std::string OriginOf(const Request& request) {
    if (!request.address.empty()) {
        if (std::string peer = Network(request.address); !peer.empty()) return peer;
    }
    // A proxy appends what it saw; anything before that is the caller's own claim.
    const std::string_view forwarded = request.Header("X-Forwarded-For");
    if (forwarded.empty()) return "";
    const std::string origin = Network(ForwardedHost(forwarded.substr(forwarded.find_last_of(", \t") + 1)));
    // Such callers cannot be told apart, and so would share one allowance.
    if (origin == "unknown") throw Refusal(Status::Malformed, "the proxy's X-Forwarded-For cannot be read");
    return origin.empty() ? "forwarded" : origin;
}

std::string NetworkOf(const std::string& origin) {
    // Origins are the bytes of an address: eight of IPv6, four of IPv4.
    if (origin.size() == 8) return origin.substr(0, 6);
    if (origin.size() == 4) return origin.substr(0, 3);
    return origin;
}

int SecondsUntil(Millis end, Millis now) {
    return static_cast<int>(std::max<Millis>(1, (end - now + 999) / 1000));
}

void RateLimit::Spend(const std::string& key, Millis now) {
    const std::lock_guard lock(mutex);
    Spent(key, now);
    Add(key, 1);
}

void RateLimit::Charge(const std::string& key, Millis now, int count) {
    const std::lock_guard lock(mutex);
    Begin(now);
    Add(key, count);
}

void RateLimit::Check(const std::string& key, Millis now) {
    const std::lock_guard lock(mutex);
    Spent(key, now);
}

void RateLimit::GiveBack(const std::string& key, Millis spentAt) {
    const std::lock_guard lock(mutex);
    // A try from a period that has ended was forgotten with it, and so was one of a key forgotten since.
    const auto known = spent.find(key);
    if (spentAt < periodStart || known == spent.end()) return;
    if (known->second.spent > 1) return Move(known, known->second.spent - 1);
    bySpent[known->second.spent].erase(known->second.place);
    spent.erase(known);
}

void RateLimit::Begin(Millis now) {
    if (now < periodStart || now >= periodStart + period) {
        periodStart = now;
        spent.clear();
        for (auto& keys : bySpent) keys.clear();
    }
}

int RateLimit::Spent(const std::string& key, Millis now) {
    Begin(now);
    const auto known = spent.find(key);
    const int count = known == spent.end() ? 0 : known->second.spent;
    if (count >= tries) {
        throw Refusal(Status::TooManyTries, "too many tries; wait a while", SecondsUntil(periodStart + period, now));
    }
    return count;
}

void RateLimit::Add(const std::string& key, int count) {
    auto known = spent.find(key);
    if (known == spent.end()) {
        if (spent.size() >= keys) {
            const auto least = std::ranges::find_if(bySpent, [](const auto& keys) { return !keys.empty(); });
            spent.erase(*least->front());
            least->pop_front();
        }
        known = spent.emplace(key, Kept{0, bySpent[0].end()}).first;
    }
    Move(known, std::min(tries, known->second.spent + count));
}

// A key enters with nothing spent, and in no list until then.
void RateLimit::Move(Table::iterator key, int count) {
    Kept& kept = key->second;
    if (kept.spent > 0) bySpent[kept.spent].erase(kept.place);
    kept.spent = count;
    kept.place = bySpent[count].insert(bySpent[count].end(), &key->first);
}

namespace {

constexpr Millis guessingPeriod = 10 * minute;
constexpr int wrongFromAnAddress = 10;
constexpr int wrongFromAll = 30;
// What an address that had tried before may still get wrong once all have used up theirs.
constexpr int wrongWhenLocked = 3;
constexpr int placeWait = 5;

}  // namespace

int PasswordGuesses::Admit(const std::string& name, const std::string& origin, Millis now) {
    const std::lock_guard lock(mutex);
    Login& login = LoginNow(name, now);
    const auto known = login.from.find(origin);
    const Address address = known == login.from.end() ? Address{} : known->second;
    const bool allowed = login.counted < wrongFromAll ? address.counted < wrongFromAnAddress
                                                      : address.checked && address.counted < wrongWhenLocked;
    if (!allowed) {
        throw Refusal(Status::TooManyTries, "too many wrong passwords; wait a while",
                      SecondsUntil(periodStart + guessingPeriod, now));
    }
    const int erred = login.counted == 0 || address.right ? 0 : login.counted == address.counted ? 1 : 2;
    ++login.counted;
    ++login.from[origin].counted;
    return erred;
}

void PasswordGuesses::Checked(const std::string& name, const std::string& origin, Millis admitted, bool right) {
    Settle(name, origin, admitted, true, !right);
}

void PasswordGuesses::Withdraw(const std::string& name, const std::string& origin, Millis admitted) {
    Settle(name, origin, admitted, false, false);
}

void PasswordGuesses::Settle(const std::string& name, const std::string& origin, Millis admitted, bool checked,
                             bool wrong) {
    const std::lock_guard lock(mutex);
    const auto login = logins.find(name);
    // A guess from a period that has ended was forgotten with it.
    if (admitted < periodStart || login == logins.end()) return;
    Address& address = login->second.from[origin];
    address.checked |= checked;
    address.right |= checked && !wrong;
    if (wrong) return;
    --login->second.counted;
    if (--address.counted == 0 && !address.checked) login->second.from.erase(origin);
    if (login->second.from.empty()) logins.erase(login);
}

PasswordGuesses::Login& PasswordGuesses::LoginNow(const std::string& name, Millis now) {
    if (now < periodStart || now >= periodStart + guessingPeriod) {
        periodStart = now;
        logins.clear();
    }
    return logins[name];
}

std::shared_ptr<void> OpenLimit::Take(const std::string& key) {
    {
        const std::lock_guard lock(mutex);
        int& count = taken[key];
        if (count >= places) throw Refusal(Status::TooManyTries, "too many are open already", placeWait);
        ++count;
    }
    return {this, [this, key](void*) {
                const std::lock_guard lock(mutex);
                if (--taken[key] == 0) taken.erase(key);
            }};
}

}  // namespace backend
