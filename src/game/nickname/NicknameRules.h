// What a nickname must be like, whether it is the free first one or a paid change. A text is judged exactly as typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class NicknameRules {
public:
    static constexpr size_t MinBytes = 4;
    static constexpr size_t MaxBytes = 20;

    // Reads the banned list.
    NicknameRules();

    static bool CheckNickSize(std::string_view name) { return name.size() >= MinBytes && name.size() <= MaxBytes; }
    // True for anything but ASCII letters, digits and Hangul syllables, and for a banned word anywhere in the name.
    bool CheckContainsNickNameIllegalChar(std::string_view name) const;

    // "7/20".
    static std::string ByteCount(std::string_view name);
    // Tells the player every reason why they cannot take the name; empty when they can.
    std::string Objections(std::string_view name) const;

    const std::vector<std::string>& Banned() const { return filterNickName; }

private:
    std::vector<std::string> filterNickName;
};

}  // namespace game
