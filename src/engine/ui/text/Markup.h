// Reads a text's colour tags.
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

struct Letter : CodePoint {
    std::optional<Color> color;
};

// The characters that are left to show. Anything that is no well-formed tag is among them.
std::vector<Letter> ReadLetters(std::string_view text, bool withTags);

}  // namespace engine
