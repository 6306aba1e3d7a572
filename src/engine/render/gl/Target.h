// A picture with a depth buffer, drawn off the screen.
#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

class Target {
public:
    Target(Int2 size, bool multisampled);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    void Bind() const;
    // These leave other buffers bound. The other target has the same size and is not multisampled.
    void CopyTo(const Target& other) const { CopyTo(other.framebuffer); }
    void CopyToWindow() const;
    Bitmap Read() const;

    // Of one that is not multisampled.
    unsigned Texture() const { return texture; }

    const Int2 size;
    const bool multisampled;

private:
    void CopyTo(unsigned otherFramebuffer) const;

    unsigned framebuffer = 0;
    unsigned texture = 0;
    unsigned samples = 0;
    unsigned depth = 0;
};

// An RGBA texture that is filtered and clamped, left bound.
unsigned MakeTexture(Int2 size);

}  // namespace engine
