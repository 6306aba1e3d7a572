// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), the top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Bitmap {
    Bitmap() = default;
    // Transparent all over.
    explicit Bitmap(Int2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y * 4) {}

    // Empty when the text is no drawing.
    static Bitmap FromSvg(const std::string& svg, Int2 size);
    // Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * size.x + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * size.x + x) * 4]; }

    Int2 size{0};
    std::vector<uint8_t> pixels;
};

}  // namespace engine
