// Letting time pass: with the game running, asleep or closed, and starting again on this device or another.
#include "launch/drive/Command.h"

namespace launch {
namespace {

double OnlySeconds(Words& words) {
    const double seconds = words.Seconds();
    words.End();
    return seconds;
}

const Command wait("wait", [](Driver& driver, Words& words) -> Json {
    driver.Wait(OnlySeconds(words));
    return {};
});

const Command away("away", [](Driver& driver, Words& words) -> Json {
    driver.Sleep(OnlySeconds(words));
    return {};
});

const Command restart("restart", [](Driver& driver, Words& words) -> Json {
    driver.Restart(words.AtEnd() ? 0 : OnlySeconds(words));
    return {};
});

const Command kill("kill", [](Driver& driver, Words& words) -> Json {
    driver.Kill(words.AtEnd() ? 0 : OnlySeconds(words));
    return {};
});

const Command device("device", [](Driver& driver, Words& words) -> Json {
    const std::string name = words.AtEnd() ? "" : words.Word("NAME");
    words.End();
    driver.SwitchDevice(name);
    return {};
});

}  // namespace
}  // namespace launch
