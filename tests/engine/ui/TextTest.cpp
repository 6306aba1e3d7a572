/*
 * Checks how text is broken into lines, shrunk to its box and coloured by tags. The line tests go
 * through Wrapped, which lays text out directly and writes the result back as a string with bars.
 * The others also change a live Text widget and ask it again, so they cover its keeping up with
 * new text, size and settings.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/text/TextLayout.h"

using namespace engine;

namespace {

using TextTest = UiTest;

// At a font size of 10, where a Chinese character is 10 wide; "|" stands between lines.
std::string Wrapped(const std::string& text, float width) {
    // The largest and smallest font sizes are both 10, so the layout has to break lines and cannot
    // shrink.
    const TextLayout layout({text, "cn", {width, 0}, 10, 10, 1, true, true});
    std::string lines;
    int line = 0;
    for (const auto& letter : layout.letters) {
        // The exchange stores the new line number while comparing the old one, so a bar comes only
        // where the line changes.
        if (std::exchange(line, letter.line) != letter.line) lines += '|';
        lines += text.substr(letter.start, letter.length);
    }
    return lines;
}

TEST_F(TextTest, LinesBreakAsEachScriptExpects) {
    EXPECT_EQ(Wrapped("merge two heads", 65), "merge two |heads");
    EXPECT_EQ(Wrapped("같은 헤드를 합성", 42), "같은 |헤드를 |합성");
    EXPECT_EQ(Wrapped("将两个<color=red>相同</color>的头", 40), "将两个相|同的头");
    // Four letters would fit, but "。" may not begin a line and takes "る" down with it; likewise
    // "「" may not end one.
    EXPECT_EQ(Wrapped("合成する。「頭」だ", 40), "合成す|る。|「頭」だ");
    EXPECT_EQ(Wrapped("가나다라마", 30), "가나다|라마");
    EXPECT_EQ(Wrapped("a\nb", 100), "a\n|b");
}

TEST_F(TextTest, AChineseOrJapaneseLastLineIsNotLeftWithALetterOrTwo) {
    // Fourteen of the fifteen letters fit in 140, which would leave one alone, so three more move
    // down to join it.
    EXPECT_EQ(Wrapped("一二三四五六七八九十一二三四五", 140), "一二三四五六七八九十一|二三四五");
    EXPECT_EQ(Wrapped("ゲームを終了しますか。待っています。", 170), "ゲームを終了しますか。待って|います。");
    EXPECT_EQ(Wrapped("一二三四五\n六", 100), "一二三四五\n|六");
    EXPECT_EQ(Wrapped("merge two a", 60), "merge two |a");
}

TEST_F(TextTest, ItShrinksBeforeItCutsAWordAndOverflowsOnlyAtItsSmallest) {
    const TextLayout word({"Championship", "en", {230, 200}, 40, 26, 1, true, true});
    EXPECT_EQ(word.lineWidths.size(), 1u);
    EXPECT_LT(word.fontSize, 40);

    const Ref<Text> text = Make("{with: Text, text: Championship, size: [230, 40]}")->Get<Text>();
    EXPECT_FALSE(text->Overflows());
    text->text += " of the world";
    EXPECT_TRUE(text->Overflows());
    text->object->SetSize({600, 40});
    EXPECT_FALSE(text->Overflows());
}

TEST_F(TextTest, TagsColourTheirStretchUnlessTheyAreOffOrBroken) {
    const auto letters = ReadLetters("a<color=#ff0000>b<color=\"white\">c</color>d</color>e", true);
    const Color red{1, 0, 0};
    const std::vector<std::optional<Color>> expected{{}, red, Color::White(), red, {}};
    ASSERT_EQ(letters.size(), expected.size());
    for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(letters[i].color, expected[i]) << i;

    const Ref<Text> text = Make("with: Text")->Get<Text>();
    text->text = "<color=nope>a\xff<color=red>b<color=";
    EXPECT_EQ(text->PlainText(), "<color=nope>ab<color=");
    text->richText = false;
    EXPECT_EQ(text->PlainText(), "<color=nope>a<color=red>b<color=");
}

}  // namespace
