/*
 * Turns text into JSON values and reads typed fields out of them, throwing a Refusal as soon as
 * something does not fit. Text from outside passes CheckBounds before the parser sees it, while
 * ParseStored skips that and lets the parser's own exception out. The field readers other than
 * FlagField go through Field, so a missing key is refused there, as is a value that is no object.
 * Those that return references point into the object passed in, which must outlive them.
 */
#include "backend/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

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
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string and brackets after it still count as text.
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            // The 33rd open bracket is one too many. Unmatched closing brackets may take the count
            // below zero, but the parser stops at the first of them.
            if (++depth > maxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

[[noreturn]] void RefuseSyntax() {
    throw Refusal(Status::Malformed, "the body is not JSON");
}

void CheckBounds(std::string_view text) {
    if (text.size() > maxBodyBytes) throw Refusal(Status::TooLarge, "the body is over 256 KiB");
    if (TooDeep(text)) throw Refusal(Status::Malformed, "the JSON is nested too deeply");
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) RefuseSyntax();
}

// Takes the parser's events, under the names that the parser gives them.
struct Skimmer {
    bool key(const std::string& name) {
        // The outermost object has already raised depth to 1 when its keys arrive. A repeated key
        // points at the same member again, so its last value wins.
        if (depth == 1 && std::ranges::find(wanted, name) != wanted.end()) member = &kept[name];
        return true;
    }
    bool null() { return Keep(nullptr); }
    bool boolean(bool value) { return Keep(value); }
    bool number_integer(std::int64_t value) { return Keep(value); }
    bool number_unsigned(std::uint64_t value) { return Keep(value); }
    bool number_float(double value, const std::string&) { return Keep(value); }
    bool string(const std::string& value) { return Keep(value); }
    bool binary(const Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Nest(1); }
    bool start_array(std::size_t) { return Nest(1); }
    bool end_object() { return Nest(-1); }
    bool end_array() { return Nest(-1); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

    bool Nest(int step) {
        depth += step;
        // Only an opening bracket can store this: a key is followed by its value before anything
        // closes, so no member is waiting by then.
        return Keep(Json::array_t());
    }

    bool Keep(const auto& value) {
        // Clearing the pointer on first use keeps nested values out: for {"a":[1,2]} with "a"
        // wanted, the opening bracket stores [], and 1 and 2 find no member.
        if (member) *std::exchange(member, nullptr) = value;
        return true;
    }

    std::initializer_list<std::string_view> wanted;
    Json kept = Json::object();
    Json* member = nullptr;
    int depth = 0;
};

[[noreturn]] void RefuseField(std::string_view key, std::string_view expected) {
    throw Refusal(Status::Malformed, fmt::format("\"{}\" must be {}", key, expected));
}

}  // namespace

bool KeyOrder::operator()(std::string_view a, std::string_view b) const {
    const auto number = [](std::string_view key) {
        // "2" comes before "10", and both before "01", which is text because of its leading zero.
        // As a number has one spelling, two different keys never count as equal.
        return key.empty() || key[0] > '9' ? std::nullopt : WholeNumber(key);
    };
    const auto first = number(a);
    const auto second = number(b);
    if (first && second) return *first < *second;
    return first || second ? first.has_value() : a < b;
}

Json ParseUntrusted(std::string_view text) {
    CheckBounds(text);
    // With exceptions off, bad syntax comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) RefuseSyntax();
    return value;
}

Json SkimUntrusted(std::string_view text, std::initializer_list<std::string_view> keys) {
    CheckBounds(text);
    Skimmer skimmer{keys};
    if (!Json::sax_parse(text, &skimmer)) RefuseSyntax();
    return std::move(skimmer.kept);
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
    // Sizes are in bytes, not characters, and tabs and line breaks are refused too.
    if (!text || text->size() < minBytes || text->size() > maxBytes || HasControlCharacters(*text)) {
        RefuseField(key, fmt::format("one line of {} to {} bytes", minBytes, maxBytes));
    }
    return *text;
}

int IntField(const Json& object, std::string_view key, int min, int max) {
    const Json& value = Field(object, key);
    const double number = value.is_number() ? value.get<double>() : NAN;
    // NAN fails both comparisons, so what is no number is refused here as well. 3.0 passes as 3,
    // 2.5 does not, and the range check keeps the cast from overflowing.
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
