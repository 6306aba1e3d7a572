// bench-soak [FIGHTS [PROCESSES [FIRST-SEED]]]: random three-round fights, with a line for whatever goes wrong in one.
#include "game/battle/Soak.h"

#include "Trials.h"

int main(int argc, char** argv) {
    const int fights = Argument(argc, argv, 1, 2000);
    const auto sound =
        RunTrials<game::Soak>(Argument(argc, argv, 3, 0), fights, Argument(argc, argv, 2, 4), [](auto& soak, int seed) {
            const auto problems = soak.Run(seed);
            for (const std::string& problem : problems) fmt::print("seed {}: {}\n", seed, problem);
            std::fflush(stdout);
            return problems.empty() ? 1 : 0;
        });
    const auto passed = std::ranges::count(sound, 1);
    fmt::print("{} of {} fights were sound\n", passed, fights);
    return passed == fights ? 0 : 1;
}
