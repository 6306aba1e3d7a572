// Fills the atlas within the frame's budget. Large drawings are rasterised on threads of their own; until a picture is
// ready, it is shown at a size that there is, or not at all.
#pragma once

#include <functional>
#include <future>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/render/gl/Atlas.h"

namespace engine {

class Gpu;

class PatchMaker {
public:
    explicit PatchMaker(Gpu& gpu) : gpu(gpu) {}

    // For what is quickly made: glyphs and plates.
    Patch Cached(std::string_view key, const std::function<Bitmap()>& make);
    // With that many pixels along its longer side.
    Patch Picture(const Sprite::Source& source, float longest);
    // Takes over what the threads have finished.
    void BeginFrame();

private:
    struct Job {
        const Sprite::Source* source;
        std::future<Atlas::Tile> tile;
    };

    Patch Keep(const Sprite::Source& source, std::string_view key, const std::function<Atlas::Tile()>& make);
    Patch StandIn(const Sprite::Source& source, float longest);

    Gpu& gpu;
    // By their keys in the atlas.
    std::map<std::string, Job, std::less<>> jobs;
    // The key under which each picture was last kept.
    std::map<const Sprite::Source*, std::string> latest;
};

}  // namespace engine
