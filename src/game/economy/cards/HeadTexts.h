// What the lobby calls a head and its rarity, in the player's language.
#pragma once

#include "game/app/text/LocalizationManager.h"
#include "game/data/tables/Head.h"

namespace game {

inline std::string HeadName(const Head& head) {
    return Localize(fmt::format("HEAD_NAME_{}", head.Index));
}

inline std::string RarityName(const Head& head) {
    return Localize(fmt::format("HEAD_RARITY_{}", EnumName(head.Rarity)));
}

}  // namespace game
