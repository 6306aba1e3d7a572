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
constexpr size_t MostJobs = 4;

Atlas::Tile Rasterise(const Sprite::Source& source, Int2 size) {
    const Bitmap bitmap = Bitmap::FromSvg(source.svg, size);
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

Patch PatchMaker::Cached(std::string_view key, const std::function<Bitmap()>& make) {
    std::optional<Patch> patch = gpu.atlas.Find(key);
    if (!patch) {
        gpu.budget.Try(Need::Lettering,
                       [&] { patch = gpu.atlas.Add(key, Guarded([&] { return Atlas::Tile(make()); })); });
    }
    return patch ? *patch : gpu.atlas.Blank();
}

Patch PatchMaker::Picture(const Sprite::Source& source, float longest) {
    const Int2 size = glm::max(Int2(glm::round(source.size * longest / std::max(source.size.x, source.size.y))), 1);
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{}@{}x{}", source.path, size.x, size.y);
    const std::string_view key(text.data(), text.size());
    std::optional<Patch> patch = gpu.atlas.Find(key);
    if (patch) return *patch;

    const bool isPortrait = !source.model.empty();
    const auto make = [&] {
        return isPortrait ? Atlas::Tile(DrawPortrait(gpu, source.model, size.x, source.grey)) : Rasterise(source, size);
    };
    if (isPortrait || longest <= MostQuickPixels || gpu.budget.IsUnlimited()) {
        gpu.budget.Try(Need::Picture, [&] { patch = Keep(source, key, make); });
    } else if (jobs.size() < MostJobs && !jobs.contains(key)) {
        jobs.emplace(key, Job{&source, std::async(std::launch::async, Rasterise, std::cref(source), size)});
    }
    return patch ? *patch : StandIn(source, longest);
}

void PatchMaker::BeginFrame() {
    for (auto next = jobs.begin(); next != jobs.end();) {
        auto& [key, job] = *next;
        const bool ready = job.tile.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        const auto keep = [this, &key = key, &job = job] { Keep(*job.source, key, [&] { return job.tile.get(); }); };
        // A complete frame may have made it meanwhile.
        const bool done = ready && (gpu.atlas.Find(key) || gpu.budget.Try(Need::Picture, keep));
        next = done ? jobs.erase(next) : std::next(next);
    }
}

Patch PatchMaker::Keep(const Sprite::Source& source, std::string_view key, const std::function<Atlas::Tile()>& make) {
    latest[&source] = key;
    return gpu.atlas.Add(key, Guarded(make));
}

Patch PatchMaker::StandIn(const Sprite::Source& source, float longest) {
    if (const auto kept = latest.find(&source); kept != latest.end()) {
        if (const auto patch = gpu.atlas.Find(kept->second)) return *patch;
    }
    return source.model.empty() && longest > MostQuickPixels ? Picture(source, RoughPixels) : gpu.atlas.Blank();
}

}  // namespace engine
