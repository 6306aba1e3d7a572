// The few large textures that hold every sprite, glyph and portrait, each under a key. They are filled in shelves;
// when room runs out, the shelves that have gone unshown the longest are cleared. A page beyond the first is only for
// a crowded moment: once the pages below are quiet again, its shelves are copied down and it is given back.
#pragma once

#include <list>
#include <optional>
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

    // A bitmap as the pages hold it. Any thread may make one.
    struct Tile {
        // An empty bitmap gives a clear pixel.
        explicit Tile(const Bitmap& bitmap);
        Bitmap padded;
    };

    // Null too for what waits to be uploaded.
    std::optional<Patch> Find(std::string_view key);
    bool Has(std::string_view key) const { return entries.contains(key); }
    // While uploads are held, what is added shows blank until the next frame.
    Patch Add(std::string_view key, const Tile& tile);
    // Shows nothing.
    Patch Blank();
    unsigned Texture(int page) const { return pages[page]; }
    // Uploads what the last frame added, and copies a shelf of the last page down.
    void BeginFrame();
    // Once a frame has drawn from a page, writing to it waits for the rasteriser to finish all that it was given.
    void HoldUploads(bool hold) { holding = hold; }

private:
    struct Shelf {
        int page;
        Int2 next;
        int height;
        // The last frame that showed anything of it; 0 for free room.
        long shown = 0;
        std::vector<std::string> keys;
    };
    using Shelves = std::list<Shelf>;
    struct Entry {
        Patch patch;
        Shelf* shelf;
        bool held = false;
    };
    struct Held {
        std::string key;
        int page;
        Int2 corner;
        Bitmap padded;
    };
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    int PageCount() const { return static_cast<int>(pages.size()); }
    void AddPage();
    Shelf& ShelfFor(Int2 size);
    // What the last frame showed, this one may yet ask for.
    int InUse(const Shelf& shelf) const { return shelf.shown >= frame - 1 ? shelf.height : 0; }
    // The first of the neighbouring shelves on the first `pageCount` pages that make up that height and are missed the
    // least, or the end. The lower page wins among those that lose the same.
    Shelves::iterator Stalest(int height, int pageCount, bool onlyUnused);
    // Copies a shelf of the last page down, or gives that page back when it holds nothing.
    void MoveDown();
    // Drops the entries of its keys, and the uploads that they wait for.
    void Forget(const Shelf& shelf);
    Shelf& Clear(Shelves::iterator first, int height);

    std::vector<unsigned> pages;
    // In order, covering every page.
    Shelves shelves;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
    std::vector<Held> held;
    bool holding = false;
    long frame = 2;
};

}  // namespace engine
