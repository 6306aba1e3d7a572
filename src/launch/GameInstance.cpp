#include "launch/GameInstance.h"

#include "engine/content/Scenes.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"

namespace launch {
namespace {

using namespace engine;

// Each server gets its own settings and keys, so that none learns what would open an account on another.
std::filesystem::path FolderForServer(const GameOptions& options) {
    if (options.server.empty()) return options.data;
    std::string name;
    for (const unsigned char letter : options.server.substr(0, options.server.find_last_not_of('/') + 1))
        name += std::isalnum(letter) || letter == '.' ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    return options.data / "servers" / name;
}

}  // namespace

GameInstance::GameInstance(const GameOptions& options, std::unique_ptr<cloud::Transport> transport, Unkept unkept)
    : world(options.seed) {
    Application::SetDeveloper(options.developer);
    Application::SetDataFolder(FolderForServer(options));
    Settings::Open(Application::DataFolder() / "settings.json", unkept.settings);
    Device::SetLanguage(options.language);
    client = std::make_unique<cloud::Client>(std::move(transport), Application::DataFolder() / "unsent.json",
                                             std::move(unkept.writes));
    Scenes::Load(options.scene);
}

GameInstance::~GameInstance() {
    if (!ended) Application::quitting.Raise();
}

GameInstance::Unkept GameInstance::EndForNewStart() {
    ended = true;
    Application::quitting.Raise();
    Unkept unkept{.writes = client->Close()};
    unkept.settings = Settings::Unsaved();
    return unkept;
}

void GameInstance::SleepUntil(double epochMs) {
    Application::paused.Raise();
    Time::SetVirtualCalendar(epochMs);
    Application::resumed.Raise();
}

}  // namespace launch
