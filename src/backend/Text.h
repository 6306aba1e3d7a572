// Small readers for the text of a request.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Empty pieces are dropped.
std::vector<std::string> Split(std::string_view text, char separator);
std::string LowerCase(std::string_view text);
bool HasControlCharacters(std::string_view text);
// Plain digits without leading zeros, so that a number has one spelling.
std::optional<std::int64_t> WholeNumber(std::string_view text);

// A request's target with its percent-escapes undone.
struct Target {
    explicit Target(std::string_view text);

    std::string path;
    std::map<std::string, std::string> query;
};

}  // namespace backend
