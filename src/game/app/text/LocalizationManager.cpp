/*
 * Finds texts by key in the current language, first among those authored in the content, then
 * among those added at run time. Both stores hold one map for each language, indexed by the enum's
 * number. The authored texts are loaded at the first lookup and kept, while the hook at the
 * world's end drops the added ones and the chosen language. The language is settled when first
 * asked for.
 */
#include "game/app/text/LocalizationManager.h"

#include <array>
#include <map>
#include <optional>

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;
using TextDictionary = std::array<Texts, LanguageCount>;

constexpr std::string_view LanguageSetting = "Language";
constexpr std::string_view MissingText = "Text not found";

std::optional<Language> current;
TextDictionary added;

const PhaseHook forget(Phase::WorldEnd, [] {
    current.reset();
    added = {};
});

void AddAuthored(TextDictionary& dictionary, const std::string& key, const Data& translations) {
    // An accepted text enters the map of each language, so a look into the first is enough to find
    // a repeat.
    if (dictionary.front().contains(key)) translations.Fail(fmt::format("text '{}' is written twice", key));
    for (int language = 0; language < LanguageCount; ++language) {
        dictionary[language][key] = translations.Need(EnumName(static_cast<Language>(language))).Text();
    }
    translations.Allow({"ko", "en", "jp", "cn", "tw"});
}

// One broken file or text is a fault, and spares the others.
const TextDictionary& Authored() {
    static const TextDictionary authored = [] {
        TextDictionary dictionary;
        for (const std::string& path : Content::List("text")) {
            Guard([&] {
                for (const auto& entry : Content::Load(path).Entries()) {
                    Guard([&] { AddAuthored(dictionary, entry.first, entry.second); });
                }
            });
        }
        return dictionary;
    }();
    return authored;
}

const std::string* Find(std::string_view key) {
    const auto language = static_cast<int>(LocalizationManager::CurrentLanguage());
    // An authored text wins over an added one with the same key. The as_const gives both pointers
    // the one type that the braced list needs.
    for (const Texts* texts : {&Authored()[language], &std::as_const(added)[language]}) {
        if (const auto found = texts->find(key); found != texts->end()) return &found->second;
    }
    return nullptr;
}

// The search goes on behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

void Use(Language language) {
    current = language;
    Text::SetLanguage(EnumName(language));
}

}  // namespace

std::string LocalizationManager::GetLocalizedValue(std::string_view key, std::initializer_list<std::string> param) {
    const std::string* found = Find(key);
    if (!found) {
        Log::Fault("심각한 버그(언어) : 텍스트 {} 못찾음", key);
        return std::string(MissingText);
    }
    std::string text = *found;
    // Turns a written backslash and n into a line break. It comes before the parameters, whose own
    // text is thus left as it is.
    ReplaceAll(text, "\\n", "\n");
    int index = 0;
    // Doubled braces are fmt's escape: the first value replaces {param0}, the second {param1}.
    for (const std::string& value : param) ReplaceAll(text, fmt::format("{{param{}}}", index++), value);
    return text;
}

bool LocalizationManager::HasText(std::string_view key) {
    return Find(key) != nullptr;
}

void LocalizationManager::AddLocalizeText(std::string_view lang, const std::string& key, std::string value) {
    // An unknown language name is ignored, and emplace keeps the text that was added first for a
    // key.
    if (const auto language = ParseEnum<Language>(lang))
        added[static_cast<int>(*language)].emplace(key, std::move(value));
}

Language LocalizationManager::CurrentLanguage() {
    if (!current) {
        const int stored = Settings::GetInt(LanguageSetting, -1);
        // A number outside 0 to 4, such as the -1 for nothing stored, falls back to the device's
        // language. That choice is not written to the settings; only SetLanguage does so.
        Use(stored >= 0 && stored < LanguageCount ? static_cast<Language>(stored) : GetDefaultLanguage());
    }
    return *current;
}

void LocalizationManager::SetLanguage(Language language) {
    Use(language);
    Settings::SetInt(LanguageSetting, static_cast<int>(language));
}

Language LocalizationManager::GetDefaultLanguage() {
    switch (Device::Language()) {
        case SystemLanguage::Korean: return Language::ko;
        case SystemLanguage::Japanese: return Language::jp;
        case SystemLanguage::ChineseSimplified: return Language::cn;
        case SystemLanguage::ChineseTraditional: return Language::tw;
        default: return Language::en;
    }
}

void Read(const Data& data, TextKey& key) {
    key.assign(data.Text());
    // An empty key is accepted as no text; any other must exist in the current language when the
    // data is read.
    if (!key.empty() && !LocalizationManager::HasText(key))
        data.Fail(fmt::format("unknown text key '{}'", data.Text()));
}

}  // namespace game
