// Making secrets, and the hashes that are stored in their place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace backend {

// These two come from the system's generator.
std::string NewSecret();
std::uint64_t NewSeed();

// A fast hash: for what is too random to be guessed.
std::string Digest(std::string_view text);

// Whom a password hash is for. The few places in its line are shared out by both, so that neither one network nor one
// login can take them from the rest.
struct HashingFor {
    // A network, as NetworkOf gives it.
    std::string network;
    std::string login;
    // 0 when nobody has got this login's password wrong in the period, or this caller has got it right; 1 when only
    // this caller has got it wrong; 2 when others have. A hash waits behind all those of less, and gives up its place
    // to them.
    int erred = 0;
};

// Argon2id. Each network waits for its own turn; both refuse the request when too many are under way for that network
// or that login, or from everyone.
std::string HashPassword(std::string_view password, const HashingFor& caller);
bool PasswordMatches(const std::string& hash, std::string_view password, const HashingFor& caller);
// How many passwords have been checked against their hashes since the process started: what guessers have been given.
std::int64_t PasswordsChecked();

}  // namespace backend
