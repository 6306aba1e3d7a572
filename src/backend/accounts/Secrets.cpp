#include "backend/accounts/Secrets.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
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
// Each caller keeps a place in the line for itself: its hashes wait behind one another and take turns with everyone
// else's, so that a flood of guesses from a few callers delays nobody else by more than a hash or two.
class HashingTurn {
public:
    explicit HashingTurn(const std::string& caller) {
        EnsureSodium();
        std::unique_lock lock(mutex);
        if (!MakeRoomFor(caller)) throw Refusal(Status::TooManyTries, "too many sign-ins at once");
        auto& own = waiting[caller];
        if (own.empty()) turns.push_back(caller);
        own.push_back(&state);
        ++present[caller];
        ++everyone;
        Next();
        changed.wait(lock, [this] { return state != State::Waiting; });
        if (state == State::Refused) throw Refusal(Status::TooManyTries, "too many sign-ins at once");
        this->caller = caller;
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

    // A caller with the most places gives up its newest waiter to one with fewer. The mutex is held.
    static bool MakeRoomFor(const std::string& caller) {
        const int own = present.contains(caller) ? present[caller] : 0;
        if (own >= maxPerCaller) return false;
        if (everyone < maxPresent) return true;
        const auto greediest =
            std::ranges::max_element(waiting, {}, [](const auto& entry) { return present[entry.first]; });
        if (greediest == waiting.end() || present[greediest->first] <= own + 1) return false;
        *greediest->second.back() = State::Refused;
        greediest->second.pop_back();
        Leave(greediest->first);
        if (greediest->second.empty()) {
            std::erase(turns, greediest->first);
            waiting.erase(greediest);
        }
        changed.notify_all();
        return true;
    }

    // Gives free places to the callers in turn. The mutex is held.
    static void Next() {
        while (running < maxRunning && !turns.empty()) {
            const std::string next = turns.front();
            turns.pop_front();
            auto& queue = waiting[next];
            *queue.front() = State::Running;
            queue.pop_front();
            ++running;
            if (queue.empty()) {
                waiting.erase(next);
            } else {
                turns.push_back(next);
            }
            changed.notify_all();
        }
    }

    static void Leave(const std::string& caller) {
        --everyone;
        if (--present[caller] == 0) present.erase(caller);
    }

    static constexpr int maxRunning = 2;
    static constexpr int maxPresent = 32;
    static constexpr int maxPerCaller = 4;
    static inline std::mutex mutex;
    static inline std::condition_variable changed;
    static inline std::unordered_map<std::string, int> present;
    static inline std::unordered_map<std::string, std::deque<State*>> waiting;
    // Callers with hashes waiting, the next first.
    static inline std::deque<std::string> turns;
    static inline int everyone = 0;
    static inline int running = 0;

    State state = State::Waiting;
    std::string caller;
};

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

std::string HashPassword(std::string_view password, const std::string& caller) {
    const HashingTurn turn(caller);
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::bad_alloc();
    }
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password, const std::string& caller) {
    const HashingTurn turn(caller);
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace backend
