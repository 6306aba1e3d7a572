/*
 * Parses YAML tables and turns names into positions. ReadTableFolder passes each file to
 * ReadTableFile, which also runs the callback inside its try block, so that a bad value is
 * reported with its file just as a syntax error is.
 */
#include "rules/TableFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace rules {

void ReadTableFile(const std::filesystem::path& file, const std::function<void(const YAML::Node&)>& read) {
    try {
        read(YAML::LoadFile(file.string()));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void ReadTableFolder(const std::filesystem::path& folder, const std::function<void(const YAML::Node&)>& read) {
    // A directory is listed in no particular order; the set sorts the paths.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    for (const auto& file : files) ReadTableFile(file, read);
}

int ReadChoice(const YAML::Node& node, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, node.as<std::string>());
    if (found == names.end()) {
        throw YAML::Exception(node.Mark(), fmt::format("expected one of {}", fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

Rarity ReadRarity(const YAML::Node& node) {
    // The names follow the order of Rarity: "Epic" is at 2, as Rarity::Epic is.
    return static_cast<Rarity>(ReadChoice(node, {"Normal", "Magic", "Epic", "Legendary"}));
}

}  // namespace rules
