// The typefaces, found among the system's fonts: M PLUS 1 Black, and Noto Sans CJK Bold in a language's own variant for
// what that lacks.
#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Lengths are shares of the font size.
struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;
    // Round its ink, from the pen on the baseline; without area for a blank.
    Rect box;
};

// How a glyph is turned into pixels; all lengths are pixels.
struct GlyphStyle {
    // The part of the plane, from the pen, that its bitmap shows.
    Rect Frame(const Glyph& glyph) const;

    float size = 0;
    // With a width it is the glyph grown by that much all round, and by `drop` more beneath.
    float outline = 0;
    float drop = 0;
};

class Fonts {
public:
    // It lasts as long as the program. Throws when no font is installed.
    static const Glyph& Find(char32_t character, std::string_view language);
    // White, with the shape in its alpha.
    static Bitmap Rasterise(const Glyph& glyph, const GlyphStyle& style);
};

}  // namespace engine
