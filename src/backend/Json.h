// The backend's JSON, and readers that refuse a request whose fields are not what they should be.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace backend {

// Whole numbers first, by value; then everything else, by its bytes.
struct KeyOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

template <class Key, class Value, class, class Allocator>
using JsonObject = std::map<Key, Value, KeyOrder, Allocator>;
using Json = nlohmann::basic_json<JsonObject>;

inline constexpr int maxJsonDepth = 32;

// For text from outside: it may be too large, too deep or no JSON at all.
Json ParseUntrusted(std::string_view text);
// Checks all of the text just as strictly, but several times faster, since it keeps only the named members of the
// outermost object. Where one of those is itself an object or an array, an empty array stands for it.
Json SkimUntrusted(std::string_view text, std::initializer_list<std::string_view> keys);
Json ParseStored(std::string_view text);

const Json& Field(const Json& object, std::string_view key);
const Json& ArrayField(const Json& object, std::string_view key, std::size_t maxSize);
const std::string& TextField(const Json& object, std::string_view key, std::size_t minBytes, std::size_t maxBytes);
int IntField(const Json& object, std::string_view key, int min, int max);
// False when the key is absent.
bool FlagField(const Json& object, std::string_view key);

}  // namespace backend
