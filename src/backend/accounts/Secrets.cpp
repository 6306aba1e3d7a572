#include "backend/accounts/Secrets.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

#include "backend/Refusal.h"

namespace backend {
namespace {

void EnsureSodium() {
    static const int result = sodium_init();
    if (result < 0) throw std::runtime_error("libsodium cannot start");
}

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

// A password hash takes 64 MiB and a whole core, so few run at once; and few wait, to leave threads for the players.
// Each network keeps a place in the line for itself: its hashes wait behind one another and take turns with everyone
// else's, so that a flood of guesses from a few networks delays nobody else by more than a hash or two. One login's
// hashes, from however many networks, hold at most a quarter of the places. And hashes for callers that have erred
// wait behind all the others, and give up their places to them: so a stream of wrong passwords, from however many
// networks and at however many logins, leaves the owner of a login that nobody else got wrong, and a new login, a
// place and the next turn.
class HashingTurn {
public:
    explicit HashingTurn(const HashingFor& caller) : caller(caller) {
        EnsureSodium();
        std::unique_lock lock(mutex);
        if (!MakeRoomFor(caller)) Refuse();
        Line& line = lines[caller.erred];
        auto& own = line.waiting[caller.network];
        if (own.empty()) line.turns.push_back(caller.network);
        own.push_back(this);
        ++byNetwork[caller.network];
        ++byLogin[caller.login];
        ++everyone;
        Next();
        changed.wait(lock, [this] { return state != State::Waiting; });
        if (state == State::Refused) Refuse();
    }

    ~HashingTurn() {
        const std::lock_guard lock(mutex);
        --running;
        Leave(caller);
        Next();
    }

    HashingTurn(const HashingTurn&) = delete;
    HashingTurn& operator=(const HashingTurn&) = delete;

private:
    enum class State { Waiting, Running, Refused };
    using Queue = std::deque<HashingTurn*>;
    // The hashes of one kind of caller that wait, by network.
    struct Line {
        std::unordered_map<std::string, Queue> waiting;
        // Networks with hashes waiting, the next first.
        std::deque<std::string> turns;
    };
    struct Waiter {
        Line* line;
        std::unordered_map<std::string, Queue>::iterator network;
        Queue::iterator turn;
    };

    // A hash or two, and the line has moved.
    [[noreturn]] static void Refuse() { throw Refusal(Status::TooManyTries, "too many sign-ins at once", 1); }

    static int Held(const std::unordered_map<std::string, int>& places, const std::string& key) {
        const auto found = places.find(key);
        return found == places.end() ? 0 : found->second;
    }

    // Whoever has erred more gives up its newest waiter to one who has erred less, from among those that hold what the
    // caller needs. Else a network with the most places gives up its newest waiter to one with fewer; and within a
    // network whose places are all held, a login with the most gives one up to a login with fewer, so that a
    // neighbour's guesses at its own login leave the owner of another a turn. The mutex is held.
    static bool MakeRoomFor(const HashingFor& caller) {
        const auto sameLogin = [&](const HashingTurn* turn) { return turn->caller.login == caller.login; };
        const auto sameNetwork = [&](const HashingTurn* turn) { return turn->caller.network == caller.network; };
        const auto anyone = [](const HashingTurn*) { return true; };
        const auto fromErred = [&](const auto& holds) {
            for (int erred = std::size(lines) - 1; erred > caller.erred; --erred) {
                if (const auto waiter = Newest(lines[erred], holds)) {
                    GiveUp(*waiter);
                    return true;
                }
            }
            return false;
        };
        if (Held(byLogin, caller.login) >= maxPerLogin) return fromErred(sameLogin);
        const int own = Held(byNetwork, caller.network);
        if (own >= maxPerNetwork) return fromErred(sameNetwork) || GiveUpForLogin(caller);
        if (everyone < maxPresent || fromErred(anyone)) return true;
        const auto greediest = Newest(lines[caller.erred], anyone);
        if (!greediest || byNetwork[greediest->network->first] <= own + 1) return false;
        GiveUp(*greediest);
        return true;
    }

    // The newest waiter of those that the test picks in the line, of the network that holds the most places.
    static std::optional<Waiter> Newest(Line& line, const std::function<bool(const HashingTurn*)>& picks) {
        std::optional<Waiter> newest;
        for (auto network = line.waiting.begin(); network != line.waiting.end(); ++network) {
            const auto turn = std::find_if(network->second.rbegin(), network->second.rend(), picks);
            if (turn == network->second.rend()) continue;
            if (!newest || byNetwork[network->first] > byNetwork[newest->network->first]) {
                newest = Waiter{&line, network, std::prev(turn.base())};
            }
        }
        return newest;
    }

    static bool GiveUpForLogin(const HashingFor& caller) {
        Line& line = lines[caller.erred];
        const auto network = line.waiting.find(caller.network);
        if (network == line.waiting.end()) return false;
        Queue& queue = network->second;
        const auto waitingFor = [&](const std::string& login) {
            return std::ranges::count(queue, login, [](const HashingTurn* turn) { return turn->caller.login; });
        };
        const auto mine = waitingFor(caller.login);
        const auto newest = std::find_if(queue.rbegin(), queue.rend(), [&](const HashingTurn* turn) {
            return waitingFor(turn->caller.login) > mine + 1;
        });
        if (newest == queue.rend()) return false;
        GiveUp({&line, network, std::prev(newest.base())});
        return true;
    }

    static void GiveUp(const Waiter& waiter) {
        HashingTurn* const given = *waiter.turn;
        given->state = State::Refused;
        waiter.network->second.erase(waiter.turn);
        Leave(given->caller);
        if (waiter.network->second.empty()) {
            std::erase(waiter.line->turns, waiter.network->first);
            waiter.line->waiting.erase(waiter.network);
        }
        changed.notify_all();
    }

    // Gives free places to the networks in turn, those who have erred least first. The mutex is held.
    static void Next() {
        while (running < maxRunning) {
            const auto waiting = std::ranges::find_if(lines, [](const Line& line) { return !line.turns.empty(); });
            if (waiting == std::end(lines)) return;
            Line& line = *waiting;
            const std::string next = line.turns.front();
            line.turns.pop_front();
            auto& queue = line.waiting[next];
            queue.front()->state = State::Running;
            queue.pop_front();
            ++running;
            if (queue.empty()) {
                line.waiting.erase(next);
            } else {
                line.turns.push_back(next);
            }
            changed.notify_all();
        }
    }

    static void Leave(const HashingFor& caller) {
        --everyone;
        if (--byNetwork[caller.network] == 0) byNetwork.erase(caller.network);
        if (--byLogin[caller.login] == 0) byLogin.erase(caller.login);
    }

    static constexpr int maxRunning = 2;
    static constexpr int maxPresent = 32;
    static constexpr int maxPerNetwork = 4;
    static constexpr int maxPerLogin = maxPresent / 4;
    static inline std::mutex mutex;
    static inline std::condition_variable changed;
    static inline std::unordered_map<std::string, int> byNetwork;
    static inline std::unordered_map<std::string, int> byLogin;
    // By how far their callers have erred.
    static inline Line lines[3];
    static inline int everyone = 0;
    static inline int running = 0;

    const HashingFor caller;
    State state = State::Waiting;
};

std::atomic<std::int64_t> passwordsChecked = 0;

}  // namespace

std::string NewSecret() {
    EnsureSodium();
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::uint64_t NewSeed() {
    EnsureSodium();
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return seed;
}

std::string Digest(std::string_view text) {
    EnsureSodium();
    std::array<unsigned char, 20> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string HashPassword(std::string_view password, const HashingFor& caller) {
    const HashingTurn turn(caller);
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::bad_alloc();
    }
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password, const HashingFor& caller) {
    const HashingTurn turn(caller);
    ++passwordsChecked;
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::int64_t PasswordsChecked() {
    return passwordsChecked;
}

}  // namespace backend
