// Reading the YAML files of a table, so that a mistake names its file.
#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "rules/Rarity.h"

namespace rules {

void ReadTableFile(const std::filesystem::path& file, const std::function<void(const YAML::Node&)>& read);
// Every .yaml file of the folder, in order of name.
void ReadTableFolder(const std::filesystem::path& folder, const std::function<void(const YAML::Node&)>& read);

// The position of the node's text among the names.
int ReadChoice(const YAML::Node& node, std::initializer_list<std::string_view> names);
Rarity ReadRarity(const YAML::Node& node);

// Leaves the field at its default when the row does not mention it.
template <class T>
void ReadField(const YAML::Node& row, const char* name, T& field) {
    if (const YAML::Node value = row[name]) field = value.as<T>();
}

}  // namespace rules
