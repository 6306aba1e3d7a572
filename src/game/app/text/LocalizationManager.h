// Every text that the player reads is a key, looked up here in the current language. The texts are the files of
// content/text, and whatever the server's notices add.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/content/Data.h"
#include "game/app/text/Language.h"

namespace game {

class LocalizationManager {
public:
    // Parameter i takes the place of "{parami}". A missing key is a fault and reads "Text not found".
    static std::string GetLocalizedValue(std::string_view key, std::initializer_list<std::string> param = {});
    static bool HasText(std::string_view key);
    // The first text for a key stays, and a language that the game does not speak is ignored.
    static void AddLocalizeText(std::string_view lang, const std::string& key, std::string value);

    // The stored language, or else the device's.
    static Language CurrentLanguage();
    // Also stores it. Texts already on the screen keep their words until their scene is loaded again.
    static void SetLanguage(Language language);
    static Language GetDefaultLanguage();
};

// `Localize("SCENE_SHOP_FreeWingCount", 3)`. Pass fractions through Format first.
template <class... Params>
std::string Localize(std::string_view key, const Params&... params) {
    return LocalizationManager::GetLocalizedValue(key, {fmt::to_string(params)...});
}

// A text's key in content, where an unknown one is an error.
struct TextKey : std::string {};
void Read(const engine::Data& data, TextKey& key);

}  // namespace game
