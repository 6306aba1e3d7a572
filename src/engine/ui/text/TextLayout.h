// A text broken into lines, at the largest size at which it fits its room.
#pragma once

#include <string>

#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Markup.h"

namespace engine {

struct TextLayout {
    // All that decides a layout.
    struct Request {
        bool operator==(const Request&) const = default;

        std::string text;
        std::string language;
        // 0 is no limit.
        Vec2 room{0};
        float fontSize = 0;
        float minFontSize = 0;
        float lineSpacing = 1;
        bool wrap = false;
        bool richText = false;
    };

    struct Placed : Letter {
        const Glyph* glyph = nullptr;
        int line = 0;
        // From the line's start, as a share of the font size.
        float x = 0;
    };

    explicit TextLayout(Request wanted);

    Vec2 Extent() const;
    bool Fits() const;

    Request request;
    float fontSize = 0;
    std::vector<Placed> letters;
    // As shares of the font size, without trailing blanks.
    std::vector<float> lineWidths;

private:
    void BreakLines(bool insideWords);
    // Narrows the lines of a Chinese or Japanese text whose last one would hold a letter or two.
    void Balance(bool insideWords);

    // What the lines may fill; narrower than the room only while balancing.
    float breakWidth = 0;
};

}  // namespace engine
