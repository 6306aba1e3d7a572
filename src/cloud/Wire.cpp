/*
 * Quotes text as JSON and reads single members out of answers, giving an empty value instead of
 * throwing on a malformed body.
 */
#include "cloud/Wire.h"

#include <nlohmann/json.hpp>

namespace cloud {

using nlohmann::json;

std::string Quote(const std::string& text) {
    // Invalid UTF-8 is replaced, where the default would throw.
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string TextOf(const Response& response, const char* key) {
    if (!response.Ok()) return {};
    const json answer = json::parse(response.body, nullptr, false);
    // A body that is not JSON parses to a discarded value, in which `find` finds nothing, just as
    // in an array.
    const auto member = answer.find(key);
    return member != answer.end() && member->is_string() ? member->get<std::string>() : std::string();
}

std::int64_t NumberOf(const Response& response, const char* key) {
    if (!response.Ok()) return 0;
    const json answer = json::parse(response.body, nullptr, false);
    const auto member = answer.find(key);
    return member != answer.end() && member->is_number_integer() ? member->get<std::int64_t>() : 0;
}

}  // namespace cloud
