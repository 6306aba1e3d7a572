#include "backend/accounts/Limits.h"

#include <arpa/inet.h>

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

void RateLimit::Spend(const std::string& key, Millis now) {
    const std::lock_guard lock(mutex);
    if (now < periodStart || now >= periodStart + period) {
        periodStart = now;
        spent.clear();
    }
    int& count = spent[key];
    if (count >= tries) throw Refusal(Status::TooManyTries, "too many tries; wait a while");
    ++count;
}

namespace {

constexpr Millis guessingPeriod = 10 * minute;
constexpr int wrongFromAnAddress = 10;
constexpr int wrongFromAll = 30;
// What an address that had tried before may still get wrong once all have used up theirs.
constexpr int wrongWhenLocked = 3;

}  // namespace

void PasswordGuesses::Admit(const std::string& name, const std::string& origin, Millis now) {
    const std::lock_guard lock(mutex);
    Login& login = LoginNow(name, now);
    const auto known = login.failedFrom.find(origin);
    const int failed = known == login.failedFrom.end() ? 0 : known->second;
    const bool allowed = login.failed < wrongFromAll ? failed < wrongFromAnAddress
                                                     : known != login.failedFrom.end() && failed < wrongWhenLocked;
    if (!allowed) throw Refusal(Status::TooManyTries, "too many wrong passwords; wait a while");
    login.failedFrom.try_emplace(origin, 0);
}

void PasswordGuesses::Failed(const std::string& name, const std::string& origin, Millis now) {
    const std::lock_guard lock(mutex);
    Login& login = LoginNow(name, now);
    ++login.failed;
    ++login.failedFrom[origin];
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
        if (count >= places) throw Refusal(Status::TooManyTries, "too many are open already");
        ++count;
    }
    return {this, [this, key](void*) {
                const std::lock_guard lock(mutex);
                if (--taken[key] == 0) taken.erase(key);
            }};
}

}  // namespace backend
