// What the program's command line may ask of the boot.
#pragma once

namespace game {

struct BootOptions {
    // A new account has all tutorials complete, and the calendar does not greet it until the next start.
    static inline bool skipTutorial = false;
};

}  // namespace game
