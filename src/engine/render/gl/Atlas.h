// The few large textures that hold every sprite, glyph and portrait, each under a key.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Patch.h"

namespace engine {

class Atlas {
public:
    static constexpr int PageSize = 4096;
    // Where every page is plain white.
    static constexpr Vec2 White{1.0f / PageSize};

    Atlas() { AddPage(); }
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    Patch Cached(std::string_view key, const std::function<Bitmap()>& make);
    unsigned Texture(int page) const { return pages[page]; }
    // Between frames: forgets everything once bitmaps that are no longer shown have spread it over several pages.
    void Tidy();

private:
    struct Shelf {
        int page;
        Int2 next;
        int height;
    };
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void AddPage();
    Shelf& ShelfFor(Int2 size);
    Patch Add(const Bitmap& bitmap);

    std::vector<unsigned> pages;
    std::vector<Shelf> shelves;
    // On the last page.
    int usedHeight = 0;
    std::unordered_map<std::string, Patch, KeyHash, std::equal_to<>> patches;
    // How many pages the frame after the last tidying needed by itself; 0 during that frame.
    size_t pagesNeeded = 1;
};

}  // namespace engine
