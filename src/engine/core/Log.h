// The developers' log, and the list of faults: things that must never happen in a sound game, and that fail any test.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }
    // An error that is also counted as a fault, whether or not the log is switched on.
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Fault, format, fmt::make_format_args(args...));
    }

    // The log goes to standard error, and only when QUARNEL_LOG is set in the environment; faults always do.
    static void SetEnabled(bool enabled);

    static const std::vector<std::string>& Faults();
    static void ClearFaults();

private:
    enum class Level { Info, Warning, Error, Fault };
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

// Runs one piece of work. An exception ends only that piece, and is counted as a fault.
template <class Work>
void Guard(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
    }
}

}  // namespace engine
