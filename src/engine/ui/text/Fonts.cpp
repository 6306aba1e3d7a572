/*
 * Finds the system's fonts through Fontconfig and draws their glyphs with FreeType. Find picks a
 * face for a character, measures the glyph once in shares of the font size and keeps it; Rasterise
 * draws that glyph from the same face at a given size. One Library, made on first use, holds the
 * open faces and the measured glyphs for both. Setting a size or loading a glyph changes the
 * shared face, so each call sets up what it needs.
 */
#include "engine/ui/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// These index FacePatterns, so both must keep the same order.
enum Face { Main, Korean, Japanese, Simplified, Traditional };
constexpr std::array FacePatterns{"M PLUS 1:weight=210", "Noto Sans CJK KR:bold", "Noto Sans CJK JP:bold",
                                  "Noto Sans CJK SC:bold", "Noto Sans CJK TC:bold"};
constexpr char32_t FirstCjk = 0x2e80;
// Brings the bold faces nearer to the black one's weight.
constexpr float ExtraWeight = 0.012f;
// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

class Library {
public:
    Library() { FT_Init_FreeType(&handle); }
    ~Library() {
        FT_Done_FreeType(handle);
        FcConfigDestroy(config);
    }

    FT_Face Open(int face) {
        if (faces[face]) return faces[face];
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(FacePatterns[face]));
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result;
        // Fontconfig answers with the nearest font it has, which need not be the one named.
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            FcChar8* file = nullptr;
            int index = 0;
            // The string belongs to `match`, so the face has to be opened before that is
            // destroyed.
            FcPatternGetString(match, FC_FILE, 0, &file);
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FT_New_Face(handle, reinterpret_cast<const char*>(file), index, &faces[face]);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
        if (!faces[face]) throw std::runtime_error(std::string("no font found for ") + FacePatterns[face]);
        return faces[face];
    }

    FT_Library handle = nullptr;
    // By character and by the variant asked for.
    std::unordered_map<uint32_t, Glyph> glyphs;

private:
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::array<FT_Face, FacePatterns.size()> faces{};
};

Library& TheLibrary() {
    static Library library;
    return library;
}

Face VariantOf(std::string_view language) {
    return language == "jp" ? Japanese : language == "cn" ? Simplified : language == "tw" ? Traditional : Korean;
}

Glyph Measure(char32_t character, Face variant) {
    // The main face has only Japan's characters, and a line of two weights looks patchy.
    const bool tryMain = character < FirstCjk || variant == Japanese;
    Glyph glyph;
    // FreeType gives index 0 for a character that the face lacks.
    glyph.face = tryMain && FT_Get_Char_Index(TheLibrary().Open(Main), character) ? Main : variant;
    const FT_Face face = TheLibrary().Open(glyph.face);
    glyph.index = FT_Get_Char_Index(face, character);
    // Unscaled loading gives font units, which dividing by the em turns into shares of the size.
    // With an em of 1000, a top at 700 and a height of 900, the box runs from -0.2 up to 0.7.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return glyph;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float em = face->units_per_EM;
    glyph.advance = metrics.horiAdvance / em;
    glyph.box.min = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / em;
    glyph.box.max = glyph.box.min + Vec2(metrics.width, metrics.height) / em;
    return glyph;
}

// Adds a shape to the bitmap's alpha, and its copies down to `drop` pixels lower.
void Stamp(FT_Glyph shape, Bitmap& bitmap, int drop) {
    std::vector<uint8_t> coverage(static_cast<size_t>(bitmap.size.x) * bitmap.size.y);
    FT_Bitmap target{};
    target.rows = bitmap.size.y;
    target.width = target.pitch = bitmap.size.x;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(TheLibrary().handle, &reinterpret_cast<FT_OutlineGlyph>(shape)->outline, &target);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int from = std::max(0, y - drop); from <= y; ++from) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                uint8_t& alpha = bitmap.At(x, y)[3];
                // The larger value wins, so a fill and its outline can be stamped over one another
                // without overflowing.
                alpha = std::max(alpha, coverage[from * bitmap.size.x + x]);
            }
        }
    }
}

}  // namespace

Rect GlyphStyle::Frame(const Glyph& glyph) const {
    // Leaves room for the outline, the extra weight and one more pixel. A size of 100 with an
    // outline of 3 gives 5.2; with a drop of 4, ink that ends on the baseline gets a frame down to
    // floor(-9.2) = -10.
    const float margin = outline + ExtraWeight * size + 1;
    return {glm::floor(glyph.box.min * size - margin - Vec2(0, drop)), glm::ceil(glyph.box.max * size + margin)};
}

const Glyph& Fonts::Find(char32_t character, std::string_view language) {
    const Face variant = VariantOf(language);
    // Unique, because a variant is less than the number of faces.
    const uint32_t key = character * FacePatterns.size() + variant;
    auto& glyphs = TheLibrary().glyphs;
    const auto found = glyphs.find(key);
    // Measure runs before the entry is made, so no blank glyph is kept when it throws. The
    // reference stays valid as the map grows.
    return found != glyphs.end() ? found->second : glyphs[key] = Measure(character, variant);
}

Bitmap Fonts::Rasterise(const Glyph& glyph, const GlyphStyle& style) {
    const Rect frame = style.Frame(glyph);
    Bitmap bitmap{Int2(frame.Size())};
    // Clear pixels are white as well, so that blending between neighbours does not darken the
    // edges.
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i % 4 == 3 ? 0 : 255;

    const FT_Face face = TheLibrary().Open(glyph.face);
    // At 72 dots per inch a point is one pixel.
    FT_Set_Char_Size(face, 0, std::lround(style.size * Subpixels), 72, 72);
    // Embedded bitmaps are refused, because the steps below work on an outline.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return bitmap;
    if (glyph.face != Main)
        FT_Outline_Embolden(&face->glyph->outline, std::lround(ExtraWeight * style.size * Subpixels));
    // Moves the frame's lower left corner to the bitmap's origin. This and the emboldening must
    // come before FT_Get_Glyph, which copies the outline.
    FT_Outline_Translate(&face->glyph->outline, -frame.min.x * Subpixels, -frame.min.y * Subpixels);
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return bitmap;
    Stamp(shape, bitmap, style.drop);

    FT_Stroker stroker = nullptr;
    if (style.outline > 0 && FT_Stroker_New(TheLibrary().handle, &stroker) == 0) {
        FT_Stroker_Set(stroker, style.outline * Subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // On success the outer border replaces `shape` and the old glyph is freed; on failure
        // `shape` stays. Either way one FT_Done_Glyph is enough.
        if (FT_Glyph_StrokeBorder(&shape, stroker, false, true) == 0) Stamp(shape, bitmap, style.drop);
        FT_Stroker_Done(stroker);
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace engine
