// What the program's command line may ask of the boot.
#pragma once

namespace game {

struct BootOptions {
    // A new account has all tutorials complete, and is not greeted by the calendar on its first day.
    static inline bool skipTutorial = false;
};

}  // namespace game
