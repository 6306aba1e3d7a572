/*
 * Draws SVG text into a Bitmap and writes a Bitmap as PNG, both by way of SDL surfaces that free
 * themselves on return or throw. Text that cannot be drawn gives an empty bitmap, while a failed
 * write throws.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap Bitmap::FromSvg(const std::string& svg, Int2 size) {
    // The stream reads the text in place, and the loader leaves it open, so it is closed below
    // before either return.
    SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!text) return {};
    const Surface drawn(IMG_LoadSizedSVG_RW(text, size.x, size.y), SDL_FreeSurface);
    SDL_RWclose(text);
    if (!drawn) return {};

    Bitmap bitmap({drawn->w, drawn->h});
    // Surface rows may be padded, so they go by their pitch; the bitmap's rows are packed.
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), drawn->w * 4);
    return bitmap;
}

void Bitmap::SavePng(const std::string& file) const {
    // The surface borrows the pixels: it neither copies nor frees them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file, IMG_GetError()));
    }
}

}  // namespace engine
