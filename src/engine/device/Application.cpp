/*
 * Holds the flags and the data folder of one run in a single static struct. Quit and StartAgain
 * only record the wish; whoever drives the steps has to ask for it before the world is destroyed,
 * since the WorldEnd hook resets everything here.
 */
#include "engine/device/Application.h"

#include <cstdlib>

#include "engine/core/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    bool wantsToQuit = false;
    bool wantsToStartAgain = false;
    bool developer = false;
    fs::path dataFolder;
} state;

const PhaseHook forget(Phase::WorldEnd, [] { state = {}; });

}  // namespace

void Application::Quit() {
    state.wantsToQuit = true;
}

bool Application::WantsToQuit() {
    return state.wantsToQuit;
}

void Application::StartAgain() {
    state.wantsToStartAgain = true;
}

bool Application::WantsToStartAgain() {
    return state.wantsToStartAgain;
}

bool Application::IsDeveloper() {
    return state.developer;
}

void Application::SetDeveloper(bool value) {
    state.developer = value;
}

const fs::path& Application::DataFolder() {
    return state.dataFolder;
}

void Application::SetDataFolder(fs::path folder) {
    // True only when the folder was made just now, so one that already existed keeps its
    // permissions. A failure throws before the path is recorded.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    state.dataFolder = std::move(folder);
}

fs::path Application::UsualDataFolder(const std::string& name) {
    // A relative path is ignored, as the XDG rules demand.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

}  // namespace engine
