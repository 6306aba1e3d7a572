/*
 * Answers questions about the machine and passes the clipboard and links to the desktop. Both
 * identifiers go through Keep, which reads, makes and stores them under Application's data folder,
 * so that folder must be set before the first request. Clipboard and links also live in the static
 * state, which serves alone when no window is open. The end of the world clears it all.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <sys/random.h>
#include <sys/utsname.h>

#include <fstream>
#include <system_error>

#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/PrivateFile.h"
#include "engine/device/Window.h"

namespace engine {
namespace {

// Read from the data folder, or made on first use and written at each use until the device has had room for it.
struct Kept {
    std::string value;
    bool kept = false;
};

struct State {
    Kept id;
    Kept installKey;
    SystemLanguage language = SystemLanguage::English;
    std::string clipboard;
    std::vector<std::string> openedUrls;
} state;

const PhaseHook forget(Phase::WorldEnd, [] { state = {}; });

// Two digits come from each byte, so 32 characters take 16 bytes. The length must be even, and at
// most 512, because getentropy gives no more than 256 bytes a call.
std::string RandomHex(size_t length) {
    std::vector<unsigned char> bytes(length / 2);
    if (getentropy(bytes.data(), bytes.size()) != 0) throw std::system_error(errno, std::generic_category(), "entropy");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Returns whether the value will be found again. After a failed write the value stays in memory,
// so the next call skips the reading and tries to write the same one.
bool Keep(Kept& kept, const char* name, size_t length) {
    if (kept.kept) return true;
    const std::filesystem::path folder = Application::DataFolder();
    if (kept.value.empty()) {
        const auto file = folder.empty() ? std::nullopt : ReadPrivateFile(folder / name);
        // A file that is too short counts as none and is replaced. A longer one is cut, which also
        // drops the newline written below: 33 bytes give 32 characters.
        kept.kept = file && file->size() >= length;
        kept.value = kept.kept ? file->substr(0, length) : RandomHex(length);
    }
    // Without a data folder there is nothing to write, and the value counts as kept.
    kept.kept = kept.kept || folder.empty() || WritePrivateFile(folder / name, kept.value + '\n');
    return kept.kept;
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

}  // namespace

std::string Device::Id() {
    Keep(state.id, "device-id", 32);
    return state.id.value;
}

std::optional<std::string> Device::InstallKey() {
    // Keep's answer matters here, unlike in Id, which hands out its value even when it could not
    // be stored.
    if (!Keep(state.installKey, "install-key", 64)) return std::nullopt;
    return state.installKey.value;
}

std::string Device::Model() {
    std::string product;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    // Where the product name cannot be read, the processor type serves, as in "x86_64 PC".
    return product.empty() ? fmt::format("{} PC", Kernel().machine) : product;
}

std::string Device::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

SystemLanguage Device::Language() {
    return state.language;
}

void Device::SetLanguage(SystemLanguage language) {
    state.language = language;
}

SystemLanguage Device::LanguageOfLocale(const std::string& locale) {
    using enum SystemLanguage;
    // The first match wins, so the longer Chinese entries must stand before plain "zh":
    // "zh_TW.UTF-8" is Traditional, "zh_SG" falls through to Simplified.
    constexpr std::pair<std::string_view, SystemLanguage> prefixes[] = {
        {"en", English},
        {"C", English},
        {"ko", Korean},
        {"ja", Japanese},
        {"jp", Japanese},
        {"tw", ChineseTraditional},
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh_MO", ChineseTraditional},
        {"zh", ChineseSimplified},
        {"cn", ChineseSimplified},
    };
    for (const auto& [prefix, language] : prefixes) {
        // A letter after the prefix means another word: "en_US" is English, "eng" is not. When the
        // locale ends there, the index reads the string's terminating zero, which is no letter.
        if (locale.starts_with(prefix) && !std::isalpha(static_cast<unsigned char>(locale[prefix.size()])))
            return language;
    }
    return Unknown;
}

std::string Device::Clipboard() {
    if (!Window::IsOnDesktop()) return state.clipboard;
    // SDL hands over memory that the caller must release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
    state.clipboard = text;
    if (Window::IsOnDesktop()) SDL_SetClipboardText(text.c_str());
}

void Device::OpenUrl(const std::string& url) {
    constexpr std::string_view schemes[] = {"http://", "https://", "mailto:", "market://"};
    if (std::ranges::none_of(schemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        Log::Error("refused to open '{}'", url);
        return;
    }
    // Recorded before the desktop is asked, so the list also holds links that failed to open or
    // had no window.
    state.openedUrls.push_back(url);
    if (Window::IsOnDesktop() && SDL_OpenURL(url.c_str()) != 0) Log::Error("cannot open a link: {}", SDL_GetError());
}

const std::vector<std::string>& Device::OpenedUrls() {
    return state.openedUrls;
}

}  // namespace engine
