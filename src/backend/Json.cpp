#include "backend/Json.h"

#include <fmt/format.h>

#include <cmath>

#include "backend/Message.h"
#include "backend/Refusal.h"
#include "backend/Text.h"

namespace backend {
namespace {

// Measured on the text, so that nothing recursive ever meets a deeper value.
bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            if (++depth > maxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

[[noreturn]] void RefuseField(std::string_view key, std::string_view expected) {
    throw Refusal(Status::Malformed, fmt::format("\"{}\" must be {}", key, expected));
}

}  // namespace

bool KeyOrder::operator()(std::string_view a, std::string_view b) const {
    const auto number = [](std::string_view key) {
        return key.empty() || key[0] > '9' ? std::nullopt : WholeNumber(key);
    };
    const auto first = number(a);
    const auto second = number(b);
    if (first && second) return *first < *second;
    return first || second ? first.has_value() : a < b;
}

Json ParseUntrusted(std::string_view text) {
    if (text.size() > maxBodyBytes) throw Refusal(Status::TooLarge, "the body is over 256 KiB");
    if (TooDeep(text)) throw Refusal(Status::Malformed, "the JSON is nested too deeply");
    // The parser would take a zero byte for the end of the text.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || text.find('\0') != std::string_view::npos) {
        throw Refusal(Status::Malformed, "the body is not JSON");
    }
    return value;
}

Json ParseStored(std::string_view text) {
    return Json::parse(text);
}

const Json& Field(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) RefuseField(key, "present");
    return *found;
}

const Json& ArrayField(const Json& object, std::string_view key, std::size_t maxSize) {
    const Json& value = Field(object, key);
    if (!value.is_array() || value.size() > maxSize) RefuseField(key, fmt::format("an array of at most {}", maxSize));
    return value;
}

const std::string& TextField(const Json& object, std::string_view key, std::size_t minBytes, std::size_t maxBytes) {
    const auto* text = Field(object, key).get_ptr<const std::string*>();
    if (!text || text->size() < minBytes || text->size() > maxBytes || HasControlCharacters(*text)) {
        RefuseField(key, fmt::format("one line of {} to {} bytes", minBytes, maxBytes));
    }
    return *text;
}

int IntField(const Json& object, std::string_view key, int min, int max) {
    const Json& value = Field(object, key);
    const double number = value.is_number() ? value.get<double>() : NAN;
    if (!(number >= min && number <= max) || number != std::floor(number)) {
        RefuseField(key, fmt::format("a whole number from {} to {}", min, max));
    }
    return static_cast<int>(number);
}

bool FlagField(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) return false;
    if (!found->is_boolean()) RefuseField(key, "true or false");
    return found->get<bool>();
}

}  // namespace backend
