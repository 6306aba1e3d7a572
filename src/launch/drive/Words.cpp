/*
 * Reads a script's line word by word, with `left` holding what is still unread. The constructor
 * cuts off the comment and the outer spaces, and the readers take from the front and trim again,
 * so `left` is either empty or starts with a word. LastSecondsOr alone takes from the end. What
 * does not fit throws a CommandError saying what was expected, and a command calls End to refuse
 * leftover words.
 */
#include "launch/drive/Words.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

namespace launch {
namespace {

constexpr std::string_view Spaces = " \t\r";
// A year: beyond it a count of steps would overflow.
constexpr double MaxSeconds = 366 * 86400;

std::string_view Trim(std::string_view text) {
    // Text of nothing but spaces comes out empty: the first search finds nothing and the whole
    // length is removed, then the second finds nothing and npos + 1 wraps round to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a backslash takes the next character with it, so \" does not close them. A
        // # counts only outside quotes and at the start or after a space: `tap a#b` stays whole,
        // `tap a #b` loses its end.
        if (quoted && line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == 0 || Spaces.find(line[i - 1]) != Spaces.npos))
            return line.substr(0, i);
    }
    return line;
}

std::string_view FirstWord(std::string_view text) {
    return text.substr(0, text.find_first_of(Spaces));
}

std::optional<double> ParseNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be a number, so `12x` is none, and neither are `inf` and `nan`, which
    // from_chars would accept.
    return error == std::errc() && end == word.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

Words::Words(std::string_view line) : left(Trim(WithoutComment(line))) {}

void Words::Skip(size_t count) {
    // The count can run one past the end, because Value reads from a copy with a space added.
    left = Trim(left.substr(std::min(count, left.size())));
}

std::string Words::Word(std::string_view what) {
    if (AtEnd()) throw CommandError("expected {}", what);
    // A quoted word is read as a JSON string and may contain spaces and escapes.
    if (left.starts_with('"')) return Value().get<std::string>();
    const std::string word(FirstWord(left));
    Skip(word.size());
    return word;
}

std::string Words::Choice(std::initializer_list<std::string_view> choices) {
    for (const std::string_view choice : choices) {
        if (Accept(choice)) return std::string(choice);
    }
    throw CommandError("expected {}", fmt::join(choices, "|"));
}

bool Words::Accept(std::string_view word) {
    // Whole words only: `anything` is not accepted as `any`.
    if (FirstWord(left) != word) return false;
    Skip(word.size());
    return true;
}

bool Words::NextIsNumber() const {
    return ParseNumber(FirstWord(left)).has_value();
}

double Words::Number(std::string_view what) {
    if (!NextIsNumber()) throw CommandError("expected {}, a number", what);
    return *ParseNumber(Word(what));
}

int Words::Integer(std::string_view what) {
    const double number = Number(what);
    // The bound of 2e9 lies within an int, so the cast cannot overflow. `1e3` passes as 1000,
    // `2.5` does not.
    if (number != std::floor(number) || std::abs(number) > 2e9) throw CommandError("{} must be a whole number", what);
    return static_cast<int>(number);
}

double Words::Seconds() {
    const double seconds = Number("SECONDS");
    if (seconds < 0 || seconds > MaxSeconds) throw CommandError("SECONDS must lie between 0 and a year");
    return seconds;
}

std::string Words::Rest(std::string_view what) {
    if (AtEnd()) throw CommandError("expected {}", what);
    const std::string_view rest = std::exchange(left, {});
    // Quotes come off only if they enclose all that is left; `"a b" c` is returned as written.
    // Parsing without exceptions gives a value that is no string when the text is not JSON.
    const auto quoted = nlohmann::ordered_json::parse(rest, nullptr, false);
    return quoted.is_string() ? quoted.get<std::string>() : std::string(rest);
}

nlohmann::ordered_json Words::Value() {
    // The reader looks one character past a number, so there must be one to spare.
    std::istringstream stream(std::string(left) + ' ');
    nlohmann::ordered_json value;
    try {
        stream >> value;
    } catch (const nlohmann::json::exception&) {
        throw CommandError("expected JSON, found '{}'", left);
    }
    // The stream's position tells how much the value took: of `{"a":1} x` it took 7 characters,
    // and `x` is left.
    Skip(stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
    return value;
}

double Words::LastSecondsOr(double fallback, std::string_view mark) {
    const size_t space = left.find_last_of(Spaces);
    if (space == left.npos || !ParseNumber(left.substr(space + 1))) return fallback;
    const std::string_view before = Trim(left.substr(0, space));
    if (!before.ends_with(mark)) return fallback;
    // With the mark `for`, `popup Shop for 5` gives 5 and leaves `popup Shop`. Seconds out of
    // range throw before `left` changes, and a missing number or mark gives the fallback with
    // `left` untouched.
    const double seconds = Words(left.substr(space)).Seconds();
    left = Trim(before.substr(0, before.size() - mark.size()));
    return seconds;
}

void Words::End() const {
    if (!AtEnd()) throw CommandError("unexpected '{}'", left);
}

engine::Int2 ParseSize(const std::string& text) {
    engine::Int2 size(0);
    char more = 0;
    // The %c is there to catch anything after the size: `1560x720p` fills three fields and is
    // refused. Each side has at most four digits.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &more) != 2 || size.x < 1 || size.y < 1)
        throw CommandError("expected a size like 1560x720");
    return size;
}

}  // namespace launch
