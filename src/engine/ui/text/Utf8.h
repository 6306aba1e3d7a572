// The characters of a UTF-8 text, with where each one stands.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct CodePoint {
    char32_t value;
    // In bytes.
    size_t start;
    size_t length;
};

// Bytes that are no character are left out.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

}  // namespace engine
