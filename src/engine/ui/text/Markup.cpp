/*
 * Turns text into letters with colours, leaving out the tags. ReadLetters walks through the
 * characters and, outside a tag, asks TakeTag whether one starts there; TakeTag keeps the open
 * colours on a stack, whose top colours the letters that follow.
 */
#include "engine/ui/text/Markup.h"

#include "engine/content/Content.h"
#include "engine/content/Read.h"

namespace engine {
namespace {

constexpr std::string_view Opening = "<color=";
constexpr std::string_view Closing = "</color>";

std::optional<Color> ColorNamed(std::string_view name) {
    if (name.size() > 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
    if (name.starts_with('#')) return Color::FromHex(name);
    const Data& entry = Content::Load("palette")[name];
    return entry ? std::optional(entry.As<Color>()) : std::nullopt;
}

// The length of the tag that `rest` starts with, or 0.
size_t TakeTag(std::string_view rest, std::vector<Color>& open) {
    if (rest.starts_with(Closing)) {
        // A closing tag with nothing open is still taken out of the text.
        if (!open.empty()) open.pop_back();
        return Closing.size();
    }
    if (!rest.starts_with(Opening)) return 0;
    const size_t end = rest.find('>');
    if (end == rest.npos) return 0;
    const auto color = ColorNamed(rest.substr(Opening.size(), end - Opening.size()));
    if (!color) return 0;
    open.push_back(*color);
    return end + 1;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool withTags) {
    std::vector<Letter> letters;
    std::vector<Color> open;
    size_t tagEnd = 0;
    for (const CodePoint& each : DecodeUtf8(text)) {
        // Offsets count bytes: in "<color=red>Hi", if the palette has red, the tag ends at 11, so
        // H, which starts there, is the first letter kept. A length of 0 keeps the character
        // itself.
        if (withTags && each.start >= tagEnd) tagEnd = each.start + TakeTag(text.substr(each.start), open);
        if (each.start >= tagEnd) letters.push_back({each, open.empty() ? std::nullopt : std::optional(open.back())});
    }
    return letters;
}

}  // namespace engine
