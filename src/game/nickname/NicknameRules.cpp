/*
 * Judges a typed nickname by its size, its characters and a list of banned words, and words the
 * refusals for the player. The list is read once, in the constructor, and the checks share it
 * without changing it. Objections runs the checks one after another and joins their texts, so a
 * name can collect several, and an empty result means it may be taken.
 */
#include "game/nickname/NicknameRules.h"

#include <algorithm>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/ui/text/Utf8.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"

namespace game {
namespace {

bool IsAllowed(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') || within(U'가', U'힣');
}

// Counted in bytes, because decoding passes over those that are no character.
bool HasOnlyAllowedCharacters(std::string_view name) {
    // For "ab!" two of the three bytes are allowed, so the name fails; a Hangul syllable adds its
    // three bytes at once.
    size_t allowedBytes = 0;
    for (const engine::CodePoint& each : engine::DecodeUtf8(name)) {
        if (IsAllowed(each.value)) allowedBytes += each.length;
    }
    return allowedBytes == name.size();
}

}  // namespace

NicknameRules::NicknameRules() {
    std::istringstream lines(engine::Content::ReadFile("tables/banned-names.txt"));
    for (std::string entry; std::getline(lines, entry);) {
        // An empty entry would be found in any name, so one blank line would ban them all.
        if (!entry.empty()) filterNickName.push_back(entry);
    }
}

bool NicknameRules::CheckContainsNickNameIllegalChar(std::string_view name) const {
    const auto occurs = [name](const std::string& entry) { return name.find(entry) != std::string_view::npos; };
    return !HasOnlyAllowedCharacters(name) || std::ranges::any_of(filterNickName, occurs);
}

std::string NicknameRules::ByteCount(std::string_view name) {
    return fmt::format("{}/{}", name.size(), MaxBytes);
}

// The other two texts end in a line break of their own.
std::string NicknameRules::Objections(std::string_view name) const {
    std::string message;
    if (!CheckNickSize(name)) message += Localize("SCENE_CHANGENICKCONFIRM_FailTextLength", MinBytes, MaxBytes) + "\n";
    if (CheckContainsNickNameIllegalChar(name)) message += Localize("SCENE_CHANGENICKCONFIRM_FailIllegalChar");
    if (name == Player().NickName) message += Localize("SCENE_CHANGENICKCONFIRM_FailOverlap");
    return message;
}

}  // namespace game
