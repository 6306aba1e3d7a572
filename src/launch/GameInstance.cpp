/*
 * Steps the game's world and, when the game asks for it, replaces that world with a new one in the
 * same process. Begin sets up a run, from the world and the data folder to the client and the
 * first scene. StartAgain saves what has to outlive the old run, destroys it and hands the remains
 * to Begin, so that a first start and a later one take the same path.
 */
#include "launch/GameInstance.h"

#include "engine/content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/Settings.h"

namespace launch {
namespace {

using namespace engine;

// Each server gets its own settings and keys, so that none learns what would open an account on another.
std::filesystem::path FolderForServer(const GameOptions& options) {
    if (options.server.empty()) return options.data;
    std::string name;
    // Slashes at the end are dropped, so an address with and without them shares one folder. Other
    // signs become hex: "host:8443/" gives "host%3A8443".
    for (const unsigned char letter : options.server.substr(0, options.server.find_last_not_of('/') + 1))
        name += std::isalnum(letter) || letter == '.' ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    return options.data / "servers" / name;
}

}  // namespace

GameInstance::GameInstance(GameOptions options, MakeTransport makeTransport)
    : options(std::move(options)), makeTransport(std::move(makeTransport)) {
    Begin({});
}

GameInstance::~GameInstance() {
    // Raised in the destructor's body, while the run and its client still exist.
    Application::quitting.Raise();
}

void GameInstance::Begin(Unkept unkept) {
    run = std::make_unique<Run>(options.seed);
    Application::SetDeveloper(options.developer);
    // Has to precede the settings and the client, whose files both lie in this folder.
    Application::SetDataFolder(FolderForServer(options));
    Settings::Open(Application::DataFolder() / "settings.json", unkept.settings);
    Device::SetLanguage(options.language);
    run->client = std::make_unique<cloud::Client>(makeTransport(), KeptFile(), std::move(unkept.writes));
    Scenes::Load(options.scene);
}

void GameInstance::Step() {
    World::Step();
    if (Application::WantsToStartAgain()) StartAgain();
}

// The device's clock and window go on from one run to the next.
void GameInstance::StartAgain() {
    const double calendarMs = Time::CalendarMs();
    const Int2 size = Screen::Size();
    Application::quitting.Raise();
    // The client and the settings are asked for their remains before the run is destroyed.
    Unkept unkept{.writes = run->client->Close()};
    unkept.settings = Settings::Unsaved();
    run.reset();
    // Read after the old run is gone, so that faults logged while it was torn down count too, and
    // before the new world replaces the list.
    faultsOfEndedRuns.insert(faultsOfEndedRuns.end(), Log::Faults().begin(), Log::Faults().end());
    Begin(std::move(unkept));
    Time::SetVirtualCalendar(calendarMs);
    Screen::SetSize(size);
}

bool GameInstance::HasQuit() const {
    return Application::WantsToQuit();
}

std::filesystem::path GameInstance::KeptFile() {
    return Application::DataFolder() / "unsent.json";
}

void GameInstance::SleepUntil(double epochMs) {
    // The pause is raised on the old calendar and the resume on the new one, so that listeners can
    // measure the gap.
    Application::paused.Raise();
    Time::SetVirtualCalendar(epochMs);
    Application::resumed.Raise();
}

}  // namespace launch
