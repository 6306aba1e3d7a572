// The running program as the game sees it: how it was started, and the moments at which it is put aside or ended.
#pragma once

#include <filesystem>

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    // The machine slept. `paused` is raised while the calendar still reads the old time, `resumed` once it has moved
    // on.
    static inline Event<> paused;
    static inline Event<> resumed;
    // Raised once, while the world is still whole.
    static inline Event<> quitting;

    // Asks the program to end after this step.
    static void Quit();
    static bool WantsToQuit();
    // Asks for this run to end after this step and a new one to begin in its place, on the same data folder, as a
    // restart would: nothing of this run is left in memory but what the device had no room to keep.
    static void StartAgain();
    static bool WantsToStartAgain();

    // Whether it was started with --developer.
    static bool IsDeveloper();
    static void SetDeveloper(bool value);

    // Where this device keeps its files; empty when it keeps none.
    static const std::filesystem::path& DataFolder();
    // Makes the folder, for this user only.
    static void SetDataFolder(std::filesystem::path folder);
    // "quarnel" under the XDG data home, for a `name` of "quarnel".
    static std::filesystem::path UsualDataFolder(const std::string& name);
};

}  // namespace engine
