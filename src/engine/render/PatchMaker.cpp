/*
 * Finds bitmaps in the atlas by key and makes the missing ones as the frame's budget allows.
 * Cached makes its bitmap at once or returns nothing. In a limited frame, Picture leaves portraits
 * to the next BeginFrame, rasterises small drawings on the spot and sends large ones to threads,
 * whose results BeginFrame collects. Pictures enter the atlas through Keep, and StandIn finds
 * something to show meanwhile.
 */
#include "engine/render/PatchMaker.h"

#include "engine/content/Data.h"
#include "engine/core/Log.h"
#include "engine/render/Portrait.h"
#include "engine/render/gl/Gpu.h"

namespace engine {
namespace {

using Need = FrameBudget::Need;

// A drawing of more pixels a side takes too long for a frame.
constexpr float MostQuickPixels = 192;
constexpr float RoughPixels = 128;
// A large drawing beyond these is not queued; it starts when a later call finds room.
constexpr size_t MostJobs = 4;

Atlas::Tile Rasterise(const Sprite::Source& source, Int2 size) {
    const Bitmap bitmap = Bitmap::FromSvg(source.svg, size);
    // On a thread the exception is stored in the future and comes out of get(), which BeginFrame
    // calls inside Guarded.
    if (bitmap.pixels.empty()) throw ContentError(fmt::format("sprites/{}.svg:1: cannot be drawn", source.path));
    return Atlas::Tile(bitmap);
}

// What cannot be made is kept as nothing, so that it is a fault only once.
Atlas::Tile Guarded(const std::function<Atlas::Tile()>& make) {
    Atlas::Tile tile{Bitmap()};
    Guard([&] { tile = make(); });
    return tile;
}

}  // namespace

std::optional<Patch> PatchMaker::Cached(std::string_view key, const std::function<Bitmap()>& make) {
    if (const std::optional<Patch> patch = gpu.atlas.Find(key)) return patch;
    // It is there but its upload is held, so making it again would be wasted.
    if (gpu.atlas.Has(key)) return std::nullopt;
    std::optional<Patch> patch;
    gpu.budget.Try(Need::Lettering, [&] {
        gpu.atlas.Add(key, Guarded([&] { return Atlas::Tile(make()); }));
        // Asked anew, because a bitmap just added may be held and then counts as not ready.
        patch = gpu.atlas.Find(key);
    });
    return patch;
}

Patch PatchMaker::Picture(const Sprite::Source& source, float longest) {
    // A source of 300 x 100 with a longest side of 60 becomes 60 x 20, and no side falls below 1.
    // The key holds the rounded size, so a longest side of 59.8 shares that bitmap.
    const Int2 size = glm::max(Int2(glm::round(source.size * longest / std::max(source.size.x, source.size.y))), 1);
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{}@{}x{}", source.path, size.x, size.y);
    const std::string_view key(text.data(), text.size());
    if (const std::optional<Patch> patch = gpu.atlas.Find(key)) {
        if (std::string& last = latest[&source]; last != key) last = key;
        return *patch;
    }
    if (gpu.atlas.Has(key)) return StandIn(source, longest);

    const bool isPortrait = !source.model.empty();
    if (gpu.budget.IsUnlimited()) return Keep(key, [&] { return Make(source, size); });
    if (isPortrait) {
        // Orders are kept by key, so a portrait asked for several times in a frame is made once.
        portraits.try_emplace(std::string(key), Order{&source, size});
    } else if (longest <= MostQuickPixels) {
        gpu.budget.Try(Need::Picture, [&] { Keep(key, [&] { return Rasterise(source, size); }); });
    } else if (jobs.size() < MostJobs && !jobs.contains(key)) {
        // The thread works on a reference, so the source has to outlive the job. The check for the
        // key above matters: a second future would be dropped by emplace, and dropping it waits
        // for its thread.
        jobs.emplace(key, std::async(std::launch::async, Rasterise, std::cref(source), size));
    }
    return StandIn(source, longest);
}

void PatchMaker::BeginFrame() {
    // Before anything is drawn, a portrait's drawing waits for nothing else.
    for (const auto& [key, order] : std::exchange(portraits, {})) {
        if (!gpu.atlas.Has(key)) {
            // An order that the budget turns away is forgotten; Picture places it again when the
            // portrait is next asked for.
            gpu.budget.Try(Need::Picture, [&] { Keep(key, [&] { return Make(*order.source, order.size); }); });
        }
    }
    for (auto next = jobs.begin(); next != jobs.end();) {
        auto& [key, tile] = *next;
        const bool ready = tile.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // get() empties the future, so this may run only once, right before the job is erased.
        const auto keep = [this, &key = key, &tile = tile] { Keep(key, [&] { return tile.get(); }); };
        // A complete frame may have made it meanwhile.
        const bool done = ready && (gpu.atlas.Has(key) || gpu.budget.Try(Need::Picture, keep));
        // A finished drawing that did not fit the budget keeps its job, and its place among
        // MostJobs, for a later frame.
        next = done ? jobs.erase(next) : std::next(next);
    }
}

Atlas::Tile PatchMaker::Make(const Sprite::Source& source, Int2 size) {
    return source.model.empty() ? Rasterise(source, size)
                                : Atlas::Tile(DrawPortrait(gpu, source.model, size.x, source.grey));
}

Patch PatchMaker::Keep(std::string_view key, const std::function<Atlas::Tile()>& make) {
    return gpu.atlas.Add(key, Guarded(make));
}

Patch PatchMaker::StandIn(const Sprite::Source& source, float longest) {
    if (const auto kept = latest.find(&source); kept != latest.end()) {
        // The size last shown may have left the atlas since.
        if (const auto patch = gpu.atlas.Find(kept->second)) return *patch;
    }
    return source.model.empty() && longest > MostQuickPixels ? Picture(source, RoughPixels) : gpu.atlas.Blank();
}

}  // namespace engine
