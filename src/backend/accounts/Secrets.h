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

// Argon2id. Each caller, an address as a rule, waits for its own turn; both refuse the request when too many are
// under way for that caller, or from everyone.
std::string HashPassword(std::string_view password, const std::string& caller);
bool PasswordMatches(const std::string& hash, std::string_view password, const std::string& caller);

}  // namespace backend
