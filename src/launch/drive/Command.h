// One command of the driver. Any source file adds its own at namespace scope:
//
//     const Command wait("wait", [](Driver& driver, Words& words) -> Json { ... });
//
// What the handler returns (an object, or null) joins {"ok": true}; what it throws is the command's failure.
#pragma once

#include <nlohmann/json.hpp>

#include "launch/drive/Driver.h"
#include "launch/drive/Words.h"

namespace launch {

struct Command {
    using Handler = Json (*)(Driver&, Words&);

    // Seconds that a wait lasts when the script gives none.
    static constexpr double UsualPatience = 60;

    Command(std::string name, Handler handler);
    static Handler Named(const std::string& name);
};

// Adds a key to the answer of `screen`, and with it to `expect screen` and `until screen`.
struct ScreenPart {
    using Describe = Json (*)();

    ScreenPart(std::string key, Describe describe);
    // Null for a key that no part has.
    static Json Of(const std::string& key);
    static Json All();
};

}  // namespace launch
