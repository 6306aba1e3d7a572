/*
 * Writes numbers through fmt, with the rounding done beforehand in Fixed, on which Trimmed builds.
 */
#include "game/app/text/Format.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::string Format::Fixed(double value, int decimals) {
    // With one decimal, 0.25 is scaled to 2.5, rounded to 3 and brought back to 0.3.
    const double unit = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * unit) / unit + 0.0, decimals);
}

std::string Format::Trimmed(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    // Without a point the trailing zeros belong to the number, and 100 must not become 1.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Format::Precise(double value) {
    return fmt::format("{:.15g}", value + 0.0);
}

}  // namespace game
