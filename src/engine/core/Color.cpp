/*
 * Parses hex colours by reading all digits as one number and cutting the channels out of it by
 * shifts.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12g" fails here.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;

    const auto nibble = [bits](int shift) { return static_cast<float>(bits >> shift & 0xf) / 15; };
    const auto byte = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    // "#f80" gives 15/15, 8/15 and 0. Empty or overlong text ends in the default case.
    switch (text.size()) {
        case 3: return Color{nibble(8), nibble(4), nibble(0), 1};
        case 6: return Color{byte(16), byte(8), byte(0), 1};
        case 8: return Color{byte(24), byte(16), byte(8), byte(0)};
        default: return std::nullopt;
    }
}

}  // namespace engine
