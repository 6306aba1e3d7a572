// The languages that the game speaks. A language's name keys its texts, and its number is what the device stores.
#pragma once

namespace game {

enum class Language { ko, en, jp, cn, tw };

inline constexpr int LanguageCount = 5;

}  // namespace game
