#include "engine/render/gl/Atlas.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/gl/Target.h"

namespace engine {
namespace {

// Premultiplied, and with its edge repeated once all round so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            const Int2 inside = glm::clamp(Int2(x, y) - 1, Int2(0), bitmap.size - 1);
            const uint8_t* from = bitmap.At(inside.x, inside.y);
            uint8_t* to = padded.At(x, y);
            for (int c = 0; c < 3; ++c) to[c] = (from[c] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return padded;
}

void Upload(GLuint texture, Int2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace

Atlas::~Atlas() {
    glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
}

Patch Atlas::Cached(std::string_view key, const std::function<Bitmap()>& make) {
    if (const auto found = patches.find(key); found != patches.end()) return found->second;
    Bitmap bitmap;
    Guard([&] { bitmap = make(); });
    if (std::max(bitmap.size.x, bitmap.size.y) > PageSize - 8) {
        Log::Fault("'{}' is too large for the atlas", key);
        bitmap = {};
    }
    return patches[std::string(key)] = Add(bitmap.pixels.empty() ? Bitmap(Int2(1)) : bitmap);
}

void Atlas::Tidy() {
    if (pagesNeeded == 0) pagesNeeded = pages.size();
    if (pages.size() <= pagesNeeded) return;
    glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
    pages.clear();
    shelves.clear();
    patches.clear();
    pagesNeeded = 0;
    AddPage();
}

void Atlas::AddPage() {
    pages.push_back(MakeTexture(Int2(PageSize)));
    Bitmap white(Int2(2));
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    Upload(pages.back(), Int2(0), white);
    usedHeight = white.size.y;
}

Atlas::Shelf& Atlas::ShelfFor(Int2 size) {
    for (Shelf& shelf : shelves) {
        const bool snug = size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 8;
        if (snug && shelf.next.x + size.x <= PageSize) return shelf;
    }
    const int height = (size.y + 3) / 4 * 4;
    if (usedHeight + height > PageSize) AddPage();
    shelves.push_back({static_cast<int>(pages.size()) - 1, {0, usedHeight}, height});
    usedHeight += height;
    return shelves.back();
}

Patch Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    Shelf& shelf = ShelfFor(padded.size);
    Upload(pages[shelf.page], shelf.next, padded);
    const Vec2 first = Vec2(shelf.next + 1) / float{PageSize};
    const Vec2 last = first + Vec2(bitmap.size) / float{PageSize};
    shelf.next.x += padded.size.x;
    return {shelf.page, {{first.x, last.y}, {last.x, first.y}}, bitmap.size};
}

}  // namespace engine
