#include "backend/accounts/Secrets.h"

#include <sodium.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <span>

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
class HashingTurn {
public:
    HashingTurn() {
        EnsureSodium();
        std::unique_lock lock(mutex);
        if (present >= maxPresent) throw Refusal(Status::TooManyTries, "too many sign-ins at once");
        ++present;
        ended.wait(lock, [] { return running < maxRunning; });
        ++running;
    }

    ~HashingTurn() {
        const std::lock_guard lock(mutex);
        --present;
        --running;
        ended.notify_one();
    }

private:
    static constexpr int maxRunning = 2;
    static constexpr int maxPresent = 32;
    static inline std::mutex mutex;
    static inline std::condition_variable ended;
    static inline int present = 0;
    static inline int running = 0;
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

std::string HashPassword(std::string_view password) {
    const HashingTurn turn;
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::bad_alloc();
    }
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    const HashingTurn turn;
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace backend
