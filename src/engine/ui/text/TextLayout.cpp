#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float Tolerance = 0.01f;
// A last line of no more letters than this, that fills less than this share of the room, is too short to stand alone;
// the lines may be narrowed to a share of the room to lengthen it.
constexpr int FewestLettersOnTheLastLine = 3;
constexpr float ShortestLastLine = 0.25f;
constexpr float NarrowestBalanced = 0.6f;
constexpr float BalanceStep = 0.05f;
constexpr std::u32string_view NeverFirst =
    U"、。，．！？：；）」』】〉》”’ー〜～…・々％ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)]%";
constexpr std::u32string_view NeverLast = U"（「『【〈《“‘([+";

// Chinese and Japanese have no spaces. Korean has, and keeps its words whole.
bool IsUnspaced(char32_t character) {
    return (character >= 0x3000 && character <= 0x30ff) || (character >= 0x3400 && character <= 0x9fff) ||
           (character >= 0xff00 && character <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (before == ' ') return true;
    return (IsUnspaced(before) || IsUnspaced(after)) && NeverFirst.find(after) == NeverFirst.npos &&
           NeverLast.find(before) == NeverLast.npos;
}

}  // namespace

// A word is cut only when shrinking cannot save it.
TextLayout::TextLayout(Request wanted)
    : request(std::move(wanted)), fontSize(request.fontSize), breakWidth(request.room.x) {
    for (const Letter& letter : ReadLetters(request.text, request.richText)) {
        letters.push_back({letter, &Fonts::Find(std::max(letter.value, U' '), request.language)});
    }
    const float smallest = std::max(1.0f, request.minFontSize);
    for (; fontSize > smallest; fontSize = std::max(smallest, fontSize * ShrinkStep)) {
        BreakLines(false);
        if (Fits()) {
            Balance(false);
            return;
        }
    }
    BreakLines(true);
    Balance(true);
}

Vec2 TextLayout::Extent() const {
    return fontSize * Vec2(std::ranges::max(lineWidths), 1 + (lineWidths.size() - 1) * request.lineSpacing);
}

bool TextLayout::Fits() const {
    const Vec2 spare = request.room + Tolerance - Extent();
    return (request.room.x <= 0 || spare.x >= 0) && (request.room.y <= 0 || spare.y >= 0);
}

void TextLayout::BreakLines(bool insideWords) {
    const bool wraps = request.wrap && request.room.x > 0;
    const float limit = (breakWidth + Tolerance) / fontSize;
    lineWidths.clear();
    for (size_t start = 0; start <= letters.size();) {
        size_t next = letters.size() + 1;
        size_t lastBreak = start;
        float x = 0;
        for (size_t i = start; i < letters.size(); ++i) {
            Placed& letter = letters[i];
            letter.line = static_cast<int>(lineWidths.size());
            letter.x = x;
            x += letter.glyph->advance;
            if (letter.value == '\n') {
                next = i + 1;
                break;
            }
            if (i == start) continue;
            if (MayBreakBetween(letters[i - 1].value, letter.value)) lastBreak = i;
            if (wraps && x > limit && letter.value != ' ' && (lastBreak > start || insideWords)) {
                next = lastBreak > start ? lastBreak : i;
                break;
            }
        }
        size_t end = std::min(next, letters.size());
        while (end > start && letters[end - 1].value <= ' ') --end;
        lineWidths.push_back(end > start ? letters[end - 1].x + letters[end - 1].glyph->advance : 0);
        start = next;
    }
}

void TextLayout::Balance(bool insideWords) {
    const auto lastIsShort = [this] {
        const auto onLast = std::ranges::count_if(letters, [last = std::ssize(lineWidths) - 1](const Placed& letter) {
            return letter.line == last && letter.value > ' ';
        });
        return onLast <= FewestLettersOnTheLastLine && lineWidths.back() * fontSize < request.room.x * ShortestLastLine;
    };
    if (!request.wrap || request.room.x <= 0 || lineWidths.size() < 2 || !lastIsShort()) return;
    const auto last = std::ranges::find(letters, static_cast<int>(lineWidths.size()) - 1, &Placed::line);
    // A line of its own after a break that the text asks for is meant.
    if (last == letters.end() || last == letters.begin() || std::prev(last)->value == '\n' || !IsUnspaced(last->value))
        return;
    const size_t lines = lineWidths.size();
    for (float share = 1 - BalanceStep; share >= NarrowestBalanced; share -= BalanceStep) {
        breakWidth = request.room.x * share;
        BreakLines(insideWords);
        // As many lines, and no wider: it fits as well as before.
        if (lineWidths.size() == lines && !lastIsShort()) return;
    }
    breakWidth = request.room.x;
    BreakLines(insideWords);
}

}  // namespace engine
