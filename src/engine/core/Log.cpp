/*
 * Formats messages and sends them to standard error through one logger. Faults are also kept in a
 * list, and skip the switches that silence the other levels.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

namespace engine {
namespace {

// A fault that recurs every step must not eat the memory.
constexpr size_t MaxFaults = 1000;

bool logEnabled = true;
std::vector<std::string> faults;

spdlog::logger& Output() {
    static spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return logger;
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

const std::vector<std::string>& Log::Faults() {
    return faults;
}

void Log::ClearFaults() {
    faults.clear();
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    // Read once, at the first write, so later changes to the environment have no effect.
    static const bool wanted = std::getenv("QUARNEL_LOG") != nullptr;
    if (level == Level::Fault) {
        // Once the list is full, further faults are neither kept nor printed until ClearFaults.
        if (faults.size() < MaxFaults) Output().critical("{}", faults.emplace_back(fmt::vformat(format, args)));
    } else if (logEnabled && wanted) {
        // Indexed by Level, so the order must match Info, Warning, Error.
        constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        Output().log(levels[static_cast<int>(level)], "{}", fmt::vformat(format, args));
    }
}

}  // namespace engine
