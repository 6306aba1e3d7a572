/*
 * Walks the bytes once with utf8proc and records each valid character with its place and length.
 */
#include "engine/ui/text/Utf8.h"

#include <utf8proc.h>

namespace engine {

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
    std::vector<CodePoint> decoded;
    for (size_t at = 0; at < text.size();) {
        utf8proc_int32_t value = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(&text[at]), text.size() - at, &value);
        if (length > 0) decoded.push_back({static_cast<char32_t>(value), at, static_cast<size_t>(length)});
        // An error gives a negative length; stepping on by one byte keeps the loop moving and
        // finds the next character.
        at += length > 0 ? length : 1;
    }
    return decoded;
}

}  // namespace engine
