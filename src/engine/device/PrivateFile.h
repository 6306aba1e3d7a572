// The small files in which a device keeps what is nobody else's business.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the file cannot be opened.
std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file);

// Only this user can read the result, and a crash leaves either the old file or the new one. False when it failed.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view text);

// While set, every write fails as on a device that is full, so that a game can be tried that way.
void SetDeviceFull(bool full);
bool IsDeviceFull();

}  // namespace engine
