/*
 * Lays out a string, turns its letters into atlas quads and draws them. Laid caches a layout for
 * as long as its request stays equal, and measuring, caret and drawing build on that one or on a
 * temporary one with a side left free. Draw asks Strokes for the quads, and falls back on the last
 * layout drawn whole while glyphs are still being made. The language is shared by all texts and is
 * part of each request without its own `writtenIn`, so a change of it leads to a new layout at the
 * next use.
 */
#include "engine/ui/Text.h"

#include "engine/content/Binder.h"
#include "engine/core/World.h"
#include "engine/ui/Brush.h"
#include "engine/ui/WidgetWalk.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

// Shares of the font size: capitals stand in the middle of their line.
constexpr float BaselineFromTop = 0.87f;
constexpr float Drop = 0.055f;

// Emptied when the world ends, so that a language does not carry over into the next one.
std::string language;
const PhaseHook forgetting(Phase::WorldEnd, [] { language.clear(); });

TextLayout::Request RequestOf(const Text& text, Vec2 room) {
    return {text.text,
            text.writtenIn.empty() ? language : text.writtenIn,
            room,
            text.fontSize,
            text.minFontSize,
            text.lineSpacing,
            text.wrap,
            text.richText};
}

// Where a line's baseline starts.
Vec2 LineStart(const TextLayout& layout, int line, Rect rect, Align align) {
    const Vec2 used(layout.lineWidths[line] * layout.fontSize, layout.Extent().y);
    const Vec2 margin = (rect.Size() - used) * AlignShare(align);
    // Counted down from the top: at font size 40 and spacing 1.25 the first baseline lies 34.8
    // deep and the second 84.8.
    const float depth = (BaselineFromTop + line * layout.request.lineSpacing) * layout.fontSize;
    return {rect.min.x + margin.x, rect.max.y - margin.y - depth};
}

std::optional<Patch> GlyphPatch(Painter& painter, const Glyph& glyph, const GlyphStyle& style) {
    // The bytes of these four floats are the cache key. The drop is not among them, because
    // Strokes derives it from the size; a style value that varies on its own would have to join
    // the key.
    const std::array key{static_cast<float>(glyph.face), static_cast<float>(glyph.index), style.size, style.outline};
    return painter.CachedIfReady({reinterpret_cast<const char*>(&key), sizeof key},
                                 [&] { return Fonts::Rasterise(glyph, style); });
}

struct Stroke {
    Patch patch;
    Rect rect;
    Color color;
};

// The quads of a layout, outlines first so that none cuts into a neighbouring letter. False, with the glyphs that
// could be made meanwhile, when any of them is not in the atlas yet.
bool Strokes(const Text& text, const TextLayout& layout, const Brush& brush, std::vector<Stroke>& strokes) {
    strokes.clear();
    const float scale = brush.RasterScale();
    // Rounded to quarter pixels, so that nearby scales share cached glyphs: 45.45 becomes 45.5.
    const float size = std::round(layout.fontSize * scale * 4) / 4;
    std::vector<Vec2> starts;
    for (int line = 0; line < std::ssize(layout.lineWidths); ++line)
        starts.push_back(LineStart(layout, line, brush.rect, text.align));

    bool whole = true;
    const auto add = [&](const GlyphStyle& style, auto colorOf) {
        for (const auto& letter : layout.letters) {
            if (!HasArea(letter.glyph->box)) continue;
            const std::optional<Patch> patch = GlyphPatch(brush.painter, *letter.glyph, style);
            // After the first missing glyph no more quads are added, but the loop goes on, so that
            // the remaining glyphs are asked for too. Leaving it early would request them only on
            // later draws.
            whole = whole && patch;
            if (!whole) continue;
            const Vec2 pen = brush.Snapped(starts[letter.line] + Vec2(letter.x * layout.fontSize, 0));
            const Rect frame = style.Frame(*letter.glyph);
            // The frame is in raster pixels; dividing by the scale brings it back to the units of
            // the rectangle.
            strokes.push_back({*patch, {pen + frame.min / scale, pen + frame.max / scale}, colorOf(letter)});
        }
    };
    // The outline fades along with the text's own alpha, as do the letters coloured by tags below.
    const Color ink = text.outlineColor.WithAlpha(text.outlineColor.a * text.color.a);
    if (text.outline > 0) add({size, text.outline * size, std::round(Drop * size)}, [&](const Letter&) { return ink; });
    add({size}, [&](const Letter& letter) {
        return letter.color ? letter.color->WithAlpha(letter.color->a * text.color.a) : text.color;
    });
    return whole;
}

}  // namespace

REGISTER_COMPONENT(Text);

Text::Text() {
    touch = Touch::Deaf;
}

Text::~Text() = default;

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("text", text);
    bind.Field("fontSize", fontSize);
    bind.Field("minFontSize", minFontSize);
    bind.Field("align", align);
    bind.Field("wrap", wrap);
    bind.Field("richText", richText);
    bind.Field("outline", outline);
    bind.Field("outlineColor", outlineColor);
    bind.Field("lineSpacing", lineSpacing);
    bind.Field("writtenIn", writtenIn);
}

void Text::SetLanguage(std::string_view code) {
    language = code;
}

const TextLayout& Text::Laid() const {
    TextLayout::Request request = RequestOf(*this, object->Size());
    // A new layout replaces the old one instead of changing it, since `shown` may still hold the
    // old one.
    if (!laid || laid->request != request) laid = std::make_shared<const TextLayout>(std::move(request));
    return *laid;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const Letter& letter : ReadLetters(text, richText)) plain.append(text, letter.start, letter.length);
    return plain;
}

bool Text::Overflows() const {
    return !text.empty() && !Laid().Fits();
}

int Text::LineCount() const {
    return text.empty() ? 0 : static_cast<int>(Laid().lineWidths.size());
}

float Text::PreferredWidth() const {
    return TextLayout(RequestOf(*this, Vec2(0))).Extent().x;
}

float Text::PreferredHeight() const {
    return TextLayout(RequestOf(*this, {object->Size().x, 0})).Extent().y;
}

float Text::CaretX(size_t byte) const {
    const TextLayout& layout = Laid();
    float x = 0;
    for (const auto& letter : layout.letters) {
        // The last letter that starts before the byte wins, and its right edge is the caret. With
        // two one-byte letters, each 0.5 of the font size wide, byte 0 gives 0, byte 1 gives 0.5
        // and byte 2, the end, gives 1.
        if (letter.start < byte) x = letter.x + letter.glyph->advance;
    }
    return LineStart(layout, 0, object->LocalRect(), align).x + x * layout.fontSize;
}

void Text::Draw(const Brush& brush) const {
    if (text.empty()) {
        // Otherwise words from before the text was emptied could stand in for the next ones.
        shown.reset();
        return;
    }
    // A text with letters missing reads as another number or word, so until all of its glyphs are in the atlas its
    // last complete form stands in, or nothing.
    static std::vector<Stroke> strokes;
    if (Strokes(*this, Laid(), brush, strokes)) {
        // `laid` is the layout just drawn from, because Laid ran as an argument of Strokes.
        shown = laid;
    } else if (!shown || shown == laid || !Strokes(*this, *shown, brush, strokes)) {
        // Nothing has been drawn whole yet, or the last whole layout is the very one that just
        // failed, or its glyphs are not ready at this scale either.
        return;
    }
    for (const Stroke& stroke : strokes)
        brush.painter.Quad(stroke.patch, brush.toPixels, stroke.rect, brush.Faded(stroke.color));
}

}  // namespace engine
