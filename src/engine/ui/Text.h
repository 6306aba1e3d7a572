// Words in a widget's rectangle, with an ink outline. They wrap, and shrink until they fit; a side of length 0 sets no
// limit. `<color=#rrggbb>` or a palette name colours a stretch, up to `</color>`. Text is deaf to touches unless told
// otherwise.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct TextLayout;

class Text : public Graphic {
public:
    Text();
    ~Text() override;
    void Bind(Binder& bind) override;
    void Draw(const Brush& brush) const override;

    // Picks the forms of Chinese characters for all text: "ko", "en", "jp", "cn" or "tw".
    static void SetLanguage(std::string_view code);

    // What is read on the screen: the text without its tags.
    std::string PlainText() const;
    // True when it does not fit its rectangle even at its smallest.
    bool Overflows() const;
    // How many lines it is drawn on.
    int LineCount() const;
    // The room it wants at full size: on unbroken lines, and when wrapped at its present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The left edge, in its own space, of the character that starts at that byte of a one-line text.
    float CaretX(size_t byte) const;

    std::string text;
    float fontSize = 40;
    float minFontSize = 26;
    Align align = Align::Center;
    bool wrap = true;
    // Off for what another player wrote: tags then show as they are.
    bool richText = true;
    // The outline's width as a share of the font size; 0 also leaves out the drop.
    float outline = 0.1f;
    Color outlineColor = DefaultInk;
    float lineSpacing = 1.25f;
    // The language it is written in, when that is not the game's.
    std::string writtenIn;

private:
    const TextLayout& Laid() const;

    mutable std::shared_ptr<const TextLayout> laid;
    // The last layout that was drawn with all its glyphs.
    mutable std::shared_ptr<const TextLayout> shown;
};

}  // namespace engine
