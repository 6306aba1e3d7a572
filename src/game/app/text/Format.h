// The one way that the game writes numbers: no locale, halves round away from zero, and never "-0".
#pragma once

#include <string>

namespace game {

class Format {
public:
    // With exactly that many decimals: 2.5 gives "3".
    static std::string Fixed(double value, int decimals = 0);
    // With at most that many decimals: 1.50 gives "1.5" and 2.00 gives "2".
    static std::string Trimmed(double value, int decimals = 3);
    // 15 significant digits, which hold a timestamp whole.
    static std::string Precise(double value);
};

}  // namespace game
