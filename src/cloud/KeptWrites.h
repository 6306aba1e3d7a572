// The writes that the store has not yet taken, as a file of this device, so that a save outlives the process that made
// it: a crash, a kill or a quit without network.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cloud {

// Where a write stands among all the writes of its account: the sign-in that made it, as the backend numbers them, and
// its place among that sign-in's writes. Only one sign-in of an account may write at a time, so these order every write
// that the account's devices make. None, for a write that an older game kept; sent at last, such a one goes as the 0th
// of the sign-in that sends it, before all that this sign-in writes.
struct WriteStamp {
    std::int64_t signIn = 0;
    std::int64_t write = 0;

    auto operator<=>(const WriteStamp&) const = default;
    bool IsSet() const { return signIn > 0; }
};

struct KeptWrite {
    // As on the wire.
    std::string target;
    std::string body;
    // The id of the account that made it, which alone may send it. Empty for one that an older game kept without it.
    std::string account;
    WriteStamp stamp;

    bool operator==(const KeptWrite&) const = default;

    // Whether `uid` may send it: its own account, or for an older one the account whose id its path names.
    bool BelongsTo(const std::string& uid) const;
};

// Oldest first. Nothing when there is no file; a damaged one is set aside and counts as none.
std::vector<KeptWrite> ReadKeptWrites(const std::filesystem::path& file);
// Removes the file when there is nothing to keep. False when it could not be written.
bool WriteKeptWrites(const std::filesystem::path& file, const std::vector<KeptWrite>& writes);
// Adds them to what was set aside before them in FILE.damaged, for whoever looks into what went wrong.
void SetAsideKeptWrites(const std::filesystem::path& file, const std::vector<KeptWrite>& writes);

}  // namespace cloud
