// A line of a script, read word by word. A word in double quotes may hold spaces, and a word that starts with # begins
// a comment. Each reader is told what it reads, for the error when that is missing or malformed.
#pragma once

#include <fmt/format.h>

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace launch {

struct CommandError : std::runtime_error {
    template <class... Args>
    explicit CommandError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

class Words {
public:
    explicit Words(std::string_view line);

    std::string Word(std::string_view what);
    // One of the given words.
    std::string Choice(std::initializer_list<std::string_view> choices);
    // Takes the next word if it is this one.
    bool Accept(std::string_view word);

    bool NextIsNumber() const;
    double Number(std::string_view what);
    int Integer(std::string_view what);
    // Never negative.
    double Seconds();

    // All that is left, without the quotes if it is one quoted word.
    std::string Rest(std::string_view what);
    // One JSON value, spaces and all.
    nlohmann::ordered_json Value();
    // Takes a number off the end of the line, unless it is the only word left; with a `mark`, only after that word.
    double LastSecondsOr(double fallback, std::string_view mark = {});

    std::string_view Left() const { return left; }
    bool AtEnd() const { return left.empty(); }
    // Fails when anything is left.
    void End() const;

private:
    void Skip(size_t count);

    std::string_view left;
};

// "1560x720".
engine::Int2 ParseSize(const std::string& text);

}  // namespace launch
