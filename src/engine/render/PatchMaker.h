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

    // For what is quickly made: glyphs and plates. Nothing while it waits for a later frame: its upload is held, or
    // the frame's budget is spent.
    std::optional<Patch> Cached(std::string_view key, const std::function<Bitmap()>& make);
    // With that many pixels along its longer side.
    Patch Picture(const Sprite::Source& source, float longest);
    // Before anything is drawn: makes the portraits that the last frame asked for, and takes over what the threads
    // have finished.
    void BeginFrame();

private:
    struct Order {
        const Sprite::Source* source;
        Int2 size;
    };

    Atlas::Tile Make(const Sprite::Source& source, Int2 size);
    Patch Keep(std::string_view key, const std::function<Atlas::Tile()>& make);
    Patch StandIn(const Sprite::Source& source, float longest);

    Gpu& gpu;
    // By their keys in the atlas.
    std::map<std::string, std::future<Atlas::Tile>, std::less<>> jobs;
    // The portraits that the last frame asked for, made at the start of the next.
    std::map<std::string, Order, std::less<>> portraits;
    // The key under which each picture was last shown.
    std::map<const Sprite::Source*, std::string> latest;
};

}  // namespace engine
