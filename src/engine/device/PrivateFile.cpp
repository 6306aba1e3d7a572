/*
 * Reads small files whole and replaces them in one move: the text goes to a draft beside the
 * target, is forced to the disk and then renamed over it. The flag for a full device stops writes
 * only, and lasts until it is set back.
 */
#include "engine/device/PrivateFile.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

bool deviceFull = false;

}  // namespace

std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

bool WritePrivateFile(const std::filesystem::path& file, std::string_view text) {
    if (deviceFull) return false;
    // The draft shares the target's folder because a rename cannot cross file systems. mkstemp
    // fills in the six X's and opens the file for its owner alone.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    // The sync must come before the rename, or a crash could leave the new name on missing data.
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text) && fdatasync(descriptor) == 0;
    close(descriptor);
    if (written && rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

void SetDeviceFull(bool full) {
    deviceFull = full;
}

bool IsDeviceFull() {
    return deviceFull;
}

}  // namespace engine
