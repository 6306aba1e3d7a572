// The writes that the store has not yet taken, as a file of this device, so that a save outlives the process that made
// it: a crash, a kill or a quit without network.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cloud {

struct KeptWrite {
    // As on the wire.
    std::string target;
    std::string body;
    // The id of the account that made it, which alone may send it. Empty for one that an older game kept without it.
    std::string account;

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
