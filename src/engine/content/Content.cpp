/*
 * Finds, reads and parses content files below one root folder. Load keeps each parsed file in
 * `loaded` and returns a reference into it, which lasts until SetRoot clears the files along with
 * the blueprints.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/content/Blueprint.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string root;
std::map<std::string, Data, std::less<>> loaded;
// ReadAhead loads on a thread of its own.
std::mutex loadedMutex;

}  // namespace

const std::string& Content::Root() {
    if (root.empty()) root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    return root;
}

void Content::SetRoot(std::string folder) {
    root = std::move(folder);
    loaded.clear();
    Blueprint::ForgetAll();
}

const Data& Content::Load(std::string_view path) {
    std::unique_lock lock(loadedMutex);
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    // Unlocked while reading and parsing, so one slow file does not hold up other loads. Two
    // threads may then parse the same file; emplace keeps the first result, and both get that one.
    lock.unlock();
    const std::string file = fmt::format("{}.yaml", path);
    Data data = Data::Parse(ReadFile(file), file);
    lock.lock();
    return loaded.emplace(path, std::move(data)).first->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> paths;
    std::error_code noFolder;
    // With an error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(Root()) / folder, noFolder)) {
        if (entry.path().extension() != ending) continue;
        paths.push_back(entry.path().lexically_relative(Root()).replace_extension());
    }
    // The iterator visits files in no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool Content::Exists(std::string_view file) {
    std::error_code unreachable;
    return fs::is_regular_file(fs::path(Root()) / file, unreachable);
}

std::string Content::ReadFile(std::string_view file) {
    const std::ifstream stream(fs::path(Root()) / file, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: no such file", file));
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace engine
