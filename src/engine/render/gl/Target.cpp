/*
 * Wraps a framebuffer with colour and depth to draw into. A plain target keeps its colour in a
 * texture that later passes can sample; a multisampled one keeps it in a renderbuffer, which has
 * to be resolved by a copy first. Bind directs drawing here, while copying and reading change the
 * framebuffer bindings, so Bind is needed again before drawing goes on.
 */
#include "engine/render/gl/Target.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int SampleCount = 4;

// Attaches to the framebuffer bound at the time. With 0 samples the storage is an ordinary one.
GLuint AttachBuffer(GLenum attachment, GLenum format, Int2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

unsigned MakeTexture(Int2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Target::Target(Int2 size, bool multisampled) : size(size), multisampled(multisampled) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (multisampled) {
        samples = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, SampleCount);
    } else {
        texture = MakeTexture(size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? SampleCount : 0);
}

Target::~Target() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &samples);
    glDeleteRenderbuffers(1, &depth);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(unsigned otherFramebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    // Both rectangles are the same, as resolving samples in OpenGL ES demands, so the other
    // framebuffer should be at least this large.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::CopyToWindow() const {
    CopyTo(0u);
}

Bitmap Target::Read() const {
    if (multisampled) {
        // glReadPixels cannot read from a multisampled framebuffer. The temporary is plain, so the
        // call goes only one level deep.
        const Target resolved(size, false);
        CopyTo(resolved);
        return resolved.Read();
    }
    Bitmap bitmap(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first. Swapping stops at the middle: of five rows, 0 trades with
    // 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y) + size.x * 4, bitmap.At(0, size.y - 1 - y));
    }
    // Everything is blended with its colours multiplied by alpha.
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const int alpha = bitmap.pixels[i + 3];
        // Zero would divide by zero, and at 255 nothing changes.
        if (alpha == 0 || alpha == 255) continue;
        // A value of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap is for added light,
        // whose colour can exceed its alpha and would overflow the byte.
        for (size_t c = i; c < i + 3; ++c) bitmap.pixels[c] = std::min(255, bitmap.pixels[c] * 255 / alpha);
    }
    return bitmap;
}

}  // namespace engine
