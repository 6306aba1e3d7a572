/*
 * Splits, decodes and checks the text of a request. Target cuts at its separators first and
 * decodes the pieces afterwards, so an escaped '&' or '=' stays part of a name or value.
 */
#include "backend/Text.h"

#include <algorithm>
#include <charconv>

#include "backend/Refusal.h"

namespace backend {
namespace {

std::string Unescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both hex digits must be there: "%4" at the end and "%zz" are refused. A plus sign stays
        // a plus sign.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2) {
            throw Refusal(Status::Malformed, "bad percent-escape");
        }
        result += static_cast<char>(byte);
        i += 2;
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        // Without a further separator, end is the size, and this ends the loop.
        start = end + 1;
    }
    return pieces;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return result;
}

bool HasControlCharacters(std::string_view text) {
    // Taken as unsigned, so that the bytes of UTF-8 characters do not count as negative and fall
    // below the space.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '9' || (text[0] == '0' && text.size() > 1)) return {};
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses "12a" and numbers beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

Target::Target(std::string_view text) {
    const std::size_t mark = text.find('?');
    path = Unescape(text.substr(0, mark));
    if (mark == std::string_view::npos) return;
    for (const std::string& pair : Split(text.substr(mark + 1), '&')) {
        const std::size_t equals = pair.find('=');
        // Only the first '=' divides, a name without one gets an empty value, and the last of
        // repeated names wins.
        query[Unescape(pair.substr(0, equals))] = equals == std::string::npos ? "" : Unescape(pair.substr(equals + 1));
    }
}

}  // namespace backend
