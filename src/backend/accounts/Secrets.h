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
};

// Argon2id. Each network waits for its own turn; both refuse the request when too many are under way for that network
// or that login, or from everyone.
std::string HashPassword(std::string_view password, const HashingFor& caller);
bool PasswordMatches(const std::string& hash, std::string_view password, const HashingFor& caller);
// How many passwords have been checked against their hashes since the process started: what guessers have been given.
std::int64_t PasswordsChecked();

}  // namespace backend
