/*
 * Packs bitmaps into square pages, cut into horizontal shelves that fill from left to right. Find
 * and Add stamp a shelf with the current frame, and that stamp decides what may be cleared when
 * ShelfFor needs room. Stalest chooses a run of neighbouring shelves, and Clear merges it and cuts
 * it anew. BeginFrame has to come before a frame's drawing: it uploads what was held and then
 * shrinks the atlas by at most one shelf or page.
 */
#include "engine/render/gl/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/gl/Target.h"

namespace engine {
namespace {

constexpr int TallFrom = 200;
// A shelf of a page beyond the first that has gone unshown that long is not worth copying down.
constexpr long ForgetAfter = 60;

// Premultiplied, and with its edge repeated once all round so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            const Int2 inside = glm::clamp(Int2(x, y) - 1, Int2(0), bitmap.size - 1);
            const uint8_t* from = bitmap.At(inside.x, inside.y);
            uint8_t* to = padded.At(x, y);
            // Adding 127 rounds to the nearest value instead of down.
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

void Copy(GLuint from, GLuint to, Int2 fromCorner, Int2 toCorner, Int2 size) {
    GLuint framebuffers[2] = {};
    glGenFramebuffers(2, framebuffers);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to, 0);
    const Int2 fromEnd = fromCorner + size;
    const Int2 toEnd = toCorner + size;
    glBlitFramebuffer(fromCorner.x, fromCorner.y, fromEnd.x, fromEnd.y, toCorner.x, toCorner.y, toEnd.x, toEnd.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glDeleteFramebuffers(2, framebuffers);
}

}  // namespace

Atlas::~Atlas() {
    glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
}

Atlas::Tile::Tile(const Bitmap& bitmap) : padded(bitmap.pixels.empty() ? Bitmap(Int2(3)) : Padded(bitmap)) {}

// The shelf is stamped even when the tile is still held, so that it is not cleared before its
// upload.
std::optional<Patch> Atlas::Find(std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    found->second.shelf->shown = frame;
    if (found->second.held) return std::nullopt;
    return found->second.patch;
}

Patch Atlas::Blank() {
    const auto found = Find("");
    return found ? *found : Add("", Tile(Bitmap()));
}

void Atlas::AddPage() {
    pages.push_back(MakeTexture(Int2(PageSize)));
    // White lies where four texels meet, so filtering reads this whole 2 by 2 block. The page's
    // first shelf starts below it and has 4094 rows.
    Bitmap white(Int2(2));
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    Upload(pages.back(), Int2(0), white);
    shelves.push_back({static_cast<int>(pages.size()) - 1, {0, white.size.y}, PageSize - white.size.y});
}

void Atlas::BeginFrame() {
    ++frame;
    // This comes before MoveDown, which copies texels between pages: a tile uploaded later would
    // go to the place that its shelf had left.
    for (const Held& tile : held) {
        Upload(pages[tile.page], tile.corner, tile.padded);
        entries.at(tile.key).held = false;
    }
    held.clear();
    if (pages.size() > 1) MoveDown();
}

void Atlas::MoveDown() {
    const int last = PageCount() - 1;
    const auto kept =
        std::ranges::find_if(shelves, [&](const Shelf& shelf) { return shelf.page == last && !shelf.keys.empty(); });
    // No key is left on the page, so no entry points at it. Its shelves go with it, since the list
    // covers just the pages that exist.
    if (kept == shelves.end()) {
        glDeleteTextures(1, &pages.back());
        pages.pop_back();
        std::erase_if(shelves, [&](const Shelf& shelf) { return shelf.page == last; });
        return;
    }
    if (kept->shown < frame - ForgetAfter) {
        Forget(*kept);
        *kept = {last, {0, kept->next.y}, kept->height};
        return;
    }
    // Well short of crowding the pages below, so that the room is not soon wanted again.
    int needed = kept->height;
    for (const Shelf& shelf : shelves) needed += shelf.page < last ? InUse(shelf) : 0;
    // With two pages, the shelf and those in use on the first may take up 2048 rows together.
    if (needed > last * PageSize / 2) return;
    const auto room = Stalest(kept->height, last, true);
    if (room == shelves.end()) return;

    // Clear only touches lower pages, and list nodes stay where they are, so `kept` remains valid.
    Shelf& moved = Clear(room, kept->height);
    Copy(pages[last], pages[moved.page], {0, kept->next.y}, moved.next, {kept->next.x, kept->height});
    // The shelf keeps its x positions, so only v changes: from row 102 to row 2 it is -100 / 4096.
    const float shift = static_cast<float>(moved.next.y - kept->next.y) / PageSize;
    for (const std::string& key : kept->keys) {
        Entry& entry = entries.find(key)->second;
        entry.patch.page = moved.page;
        entry.patch.uv.min.y += shift;
        entry.patch.uv.max.y += shift;
        entry.shelf = &moved;
    }
    moved.next.x = kept->next.x;
    moved.shown = kept->shown;
    moved.keys = std::move(kept->keys);
    *kept = {last, {0, kept->next.y}, kept->height};
}

Atlas::Shelf& Atlas::ShelfFor(Int2 size) {
    for (Shelf& shelf : shelves) {
        // A bitmap 40 high accepts shelves of 40 to 68 rows. Free room is passed over, because
        // Clear must first cut it to height.
        const bool snug = size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 8;
        if (shelf.shown > 0 && snug && shelf.next.x + size.x <= PageSize) return shelf;
    }
    // Rounded up to a multiple of four, 42 to 44, so that similar sizes can share a shelf.
    const int height = (size.y + 3) / 4 * 4;
    int needed = height;
    for (const Shelf& shelf : shelves) needed += InUse(shelf);
    // With room enough that is only cut up, making a few bitmaps again is far cheaper than a page.
    const bool crowded = needed > PageCount() * PageSize * 3 / 4;
    // When not crowded, shelves of the last frame may be given up, though not those of this one.
    // When crowded, only unused ones may, and failing that a new page supplies the room.
    if (Stalest(height, PageCount(), crowded) == shelves.end()) AddPage();
    return Clear(Stalest(height, PageCount(), crowded), height);
}

Atlas::Shelves::iterator Atlas::Stalest(int height, int pageCount, bool onlyUnused) {
    auto best = shelves.end();
    // A run has to beat this to be chosen. Starting from 1, only runs with no rows in use do;
    // starting from PageSize, any run does, as a page's shelves add up to less.
    std::tuple<int, int, long> leastLoss{onlyUnused ? 1 : PageSize, 0, 0};
    for (auto first = shelves.begin(); first != shelves.end() && first->page < pageCount; ++first) {
        int room = 0;
        int used = 0;
        long shown = 0;
        for (auto shelf = first; shelf != shelves.end() && shelf->page == first->page && room < height; ++shelf) {
            room += shelf->height;
            used += InUse(*shelf);
            shown = std::max(shown, shelf->shown);
        }
        // Patches handed out in this frame must keep their texels, so their shelves are ruled out.
        // The others compare by rows in use, then by page, then by how long ago they were shown.
        if (room < height || shown == frame || std::tuple(used, first->page, shown) >= leastLoss) continue;
        best = first;
        leastLoss = {used, first->page, shown};
    }
    return best;
}

void Atlas::Forget(const Shelf& shelf) {
    for (const std::string& key : shelf.keys) {
        // BeginFrame looks up the entry of whatever is held, and at() would throw for one that is
        // gone.
        if (entries.at(key).held) std::erase_if(held, [&](const Held& tile) { return tile.key == key; });
        entries.erase(key);
    }
}

// Expects a run from Stalest, whose shelves make up the height on one page. The pieces cut from it
// add up to the same rows, so the page stays covered.
Atlas::Shelf& Atlas::Clear(Shelves::iterator first, int height) {
    Shelf room{first->page, {0, first->next.y}, 0};
    auto next = first;
    while (room.height < height) {
        room.height += next->height;
        Forget(*next);
        next = shelves.erase(next);
    }
    // Tall shelves gather at the far end, so that lettering, which stays long, does not split the room they need.
    const bool tall = height >= TallFrom;
    // Out of 1000 rows, a shelf of 40 takes the first 40, while one of 300 takes the last 300. The
    // rest becomes a free shelf.
    const int cut = tall ? room.height - height : height;
    const auto near = shelves.insert(next, {room.page, room.next, cut});
    const auto far = shelves.insert(next, {room.page, room.next + Int2(0, cut), room.height - cut});
    // On an exact fit the other piece has no height and is dropped.
    if (room.height == height) shelves.erase(tall ? near : far);
    return tall ? *far : *near;
}

// The key must not have an entry yet: listed twice among the shelves' keys, it would make Forget
// throw.
Patch Atlas::Add(std::string_view key, const Tile& tile) {
    const Bitmap& padded = tile.padded;
    const Int2 size = padded.size - 2;
    // The longest side let through is 4088. With its border it is 4090, rounded up to 4092, which
    // still fits the 4094 rows of a fresh page.
    if (std::max(size.x, size.y) > PageSize - 8) {
        Log::Fault("'{}' is too large for the atlas", key);
        // The key gets a clear pixel, so that Find or Has will know it from then on.
        return Add(key, Tile(Bitmap()));
    }
    Shelf& shelf = ShelfFor(padded.size);
    // What shows nothing is wanted at once, for everything else.
    const bool hold = holding && !key.empty();
    if (hold) {
        held.push_back({std::string(key), shelf.page, shelf.next, padded});
    } else {
        Upload(pages[shelf.page], shelf.next, padded);
    }
    // One texel in, past the border: a tile at x 10 that is 30 wide spans 11 / 4096 to 41 / 4096.
    const Vec2 first = Vec2(shelf.next + 1) / float{PageSize};
    const Vec2 last = first + Vec2(size) / float{PageSize};
    shelf.next.x += padded.size.x;
    shelf.shown = frame;
    // The v range is turned over: min holds the bitmap's last row and max its first.
    const Patch patch{shelf.page, {{first.x, last.y}, {last.x, first.y}}, size};
    entries[shelf.keys.emplace_back(key)] = {patch, &shelf, hold};
    return hold ? Blank() : patch;
}

}  // namespace engine
