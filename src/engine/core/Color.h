// A colour with straight alpha; every channel runs from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A default colour is opaque white, which changes nothing when multiplied with another.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators work on alpha like any other channel and do not clamp, so sums can pass 1 and
    // differences can fall below 0.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades alpha too: White() * 0.5f has an alpha of 0.5.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
