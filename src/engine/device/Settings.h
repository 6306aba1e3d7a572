// What this device remembers between runs: volumes, the language, the way of signing in. A key holds a text, an int or
// a float, and asking for another type gives the fallback. It lives in memory until a file is opened, and is forgotten
// when the world ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    // Replaces what is in memory; changes are from now on written at the end of their step, whole or not at all, and
    // for this user's eyes only. A damaged file is set aside as FILE.damaged. What Unsaved gave of the same file is
    // believed over it, and written once there is room.
    static void Open(std::filesystem::path file, std::string_view unsaved = {});
    // Writes the changes now. False when the device could not take them; they are tried again at the end of the step.
    static bool Save();
    // Everything in memory, when the file lacks some of it for want of room; otherwise nothing. For a new start in the
    // same process, which would otherwise find the file as it is.
    static std::string Unsaved();

    static std::string GetString(std::string_view key, std::string fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine
