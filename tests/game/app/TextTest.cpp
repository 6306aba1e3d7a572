/*
 * Pins down how numbers and localized texts are written. The number cases need no world. The
 * language tests do, and because the device's language outlives a test, their fixture sets it back
 * to English in its destructor, which runs even after a failed assertion.
 */
#include "WorldTest.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizedText.h"

namespace game {
namespace {

TEST(FormatTest, RoundsHalvesAwayFromZeroAndNeverWritesMinusZero) {
    // 2.5 and 0.125 are exact in binary, so these are true ties: 0.125 at two places gives 0.13.
    // The last number has 13 digits, more than a float could keep.
    const std::pair<std::string, const char*> cases[] = {
        {Format::Fixed(2.5), "3"},
        {Format::Fixed(-2.5), "-3"},
        {Format::Fixed(-0.2), "0"},
        {Format::Fixed(0.125, 2), "0.13"},
        {Format::Trimmed(100), "100"},
        {Format::Trimmed(0.1f), "0.1"},
        {Format::Precise(1798761600123), "1798761600123"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

class LocalizationTest : public WorldTest {
protected:
    ~LocalizationTest() override { Device::SetLanguage(SystemLanguage::English); }
};

TEST_F(LocalizationTest, TheStoredLanguageWinsOverTheDevices) {
    Device::SetLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(LocalizationManager::GetDefaultLanguage(), Language::jp);
    Settings::SetInt("Language", 4);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::tw);
}

TEST_F(LocalizationTest, TextsTakeParametersAndAMissingOneIsAFault) {
    LocalizationManager::AddLocalizeText("en", "Score", "{param0}/{param1}\\n{param0}");
    // The first text of a key stays, so this one is ignored, and so is the next, whose language is
    // none of the game's.
    LocalizationManager::AddLocalizeText("en", "Score", "second");
    LocalizationManager::AddLocalizeText("key", "Score", "no language");
    EXPECT_EQ(Localize("Score", 3, "ten"), "3/ten\n3");
    // A placeholder without an argument is left as written, and the backslash and n of the source
    // come out as a line break.
    EXPECT_EQ(Localize("Score", 3), "3/{param1}\n3");

    LocalizationManager::SetLanguage(Language::ko);
    EXPECT_EQ(Localize("Score"), "Text not found");
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_THROW(Make("{with: [Text, LocalizedText], key: Score}"), ContentError);
}

}  // namespace
}  // namespace game
