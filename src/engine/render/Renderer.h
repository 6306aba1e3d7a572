// Draws the world as it stands: background canvases, each camera with its post effect, then overlay canvases. It lives
// inside a current OpenGL ES 3 context, which needs no depth buffer or multisampling of its own.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {

class Gpu;
class Object;
class Painter;

class Renderer {
public:
    // Throws when the context cannot run the shaders.
    Renderer();
    ~Renderer();

    // Draws a frame of that many pixels into the window's buffer. What it shows for the first time may be rough or
    // missing for a few frames; see FrameBudget.
    void Draw(Int2 size);
    // Waits until all of it is drawn, for timing.
    void Finish();
    // Of the last frame.
    int DrawCalls() const;
    // A complete, multisampled frame: `renderer.Screenshot(size).SavePng(file)`.
    Bitmap Screenshot(Int2 size);
    // The last frame as it was drawn, complete or not.
    Bitmap LastFrame() const;
    // Where the first camera would draw an object and all below it, in pixels from the bottom left of a window of that
    // size; none when nothing of it would show.
    std::optional<Rect> Outline(const Object& top, Int2 size);

    // Set by the canvases.
    static inline void (*paintBackground)(Painter&) = nullptr;
    static inline void (*paintOverlay)(Painter&) = nullptr;
    static inline bool (*isWorldCovered)() = nullptr;

private:
    struct Targets;
    void DrawFrame(Int2 size, bool multisampled, bool complete);

    std::unique_ptr<Gpu> gpu;
    std::unique_ptr<Targets> targets;
    long framesDrawn = 0;
};

}  // namespace engine
