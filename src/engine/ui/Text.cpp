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
    const float depth = (BaselineFromTop + line * layout.request.lineSpacing) * layout.fontSize;
    return {rect.min.x + margin.x, rect.max.y - margin.y - depth};
}

Patch GlyphPatch(Painter& painter, const Glyph& glyph, const GlyphStyle& style) {
    const std::array key{static_cast<float>(glyph.face), static_cast<float>(glyph.index), style.size, style.outline};
    return painter.Cached({reinterpret_cast<const char*>(&key), sizeof key},
                          [&] { return Fonts::Rasterise(glyph, style); });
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
    if (!laid || laid->request != request) laid = std::make_unique<TextLayout>(std::move(request));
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
        if (letter.start < byte) x = letter.x + letter.glyph->advance;
    }
    return LineStart(layout, 0, object->LocalRect(), align).x + x * layout.fontSize;
}

void Text::Draw(const Brush& brush) const {
    if (text.empty()) return;
    const TextLayout& layout = Laid();
    const float scale = brush.RasterScale();
    const float size = std::round(layout.fontSize * scale * 4) / 4;
    std::vector<Vec2> starts;
    for (int line = 0; line < std::ssize(layout.lineWidths); ++line)
        starts.push_back(LineStart(layout, line, brush.rect, align));

    const auto paint = [&](const GlyphStyle& style, auto colorOf) {
        for (const auto& letter : layout.letters) {
            if (!HasArea(letter.glyph->box)) continue;
            const Vec2 pen = brush.Snapped(starts[letter.line] + Vec2(letter.x * layout.fontSize, 0));
            const Rect frame = style.Frame(*letter.glyph);
            brush.painter.Quad(GlyphPatch(brush.painter, *letter.glyph, style), brush.toPixels,
                               {pen + frame.min / scale, pen + frame.max / scale}, brush.Faded(colorOf(letter)));
        }
    };
    // All outlines first, so that none cuts into a neighbouring letter.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a);
    if (outline > 0) paint({size, outline * size, std::round(Drop * size)}, [&](const Letter&) { return ink; });
    paint({size}, [&](const Letter& letter) {
        return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    });
}

}  // namespace engine
