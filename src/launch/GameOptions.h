// How the game is started: what the command lines of the game and of the driver have in common.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/device/Device.h"

namespace launch {

struct GameOptions {
    std::filesystem::path data;
    // A shared server, in place of the embedded backend, and the authority that its certificate is checked against.
    std::string server;
    std::string caFile;
    bool developer = false;
    std::string scene = "Splash";
    engine::SystemLanguage language = engine::SystemLanguage::English;
    uint64_t seed = 1;
};

}  // namespace launch
