// The machine that the game runs on. Without a window it is a stand-in that touches nothing outside the process.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SystemLanguage { English, Korean, Japanese, ChineseSimplified, ChineseTraditional, Unknown };

class Device {
public:
    // Random, made on first use and kept in the data folder: two folders are two devices. Others may see it. On a full
    // device it serves all the same, and is kept once there is room.
    static std::string Id();
    // Like the id, but 64 characters and a secret: whoever knows it owns this device's anonymous account. Nothing
    // while the device has no room to keep it, since an account made with it could never be found again.
    static std::optional<std::string> InstallKey();

    static std::string Model();
    static std::string OperatingSystem();

    // English unless set; the program sets it from the user's locale.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    // Understands POSIX locales ("zh_TW.UTF-8") and the game's own codes ("jp", "cn", "tw").
    static SystemLanguage LanguageOfLocale(const std::string& locale);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    // Hands an http, https, mailto or market address to the desktop, through no shell. Anything else is refused.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace engine
