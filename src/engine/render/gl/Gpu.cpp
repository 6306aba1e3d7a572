/*
 * Draws flat polygons, solid models and full-screen passes through OpenGL ES. Flat polygons gather
 * in a batch that goes out when the atlas page changes, or before a clear, a change of depth or a
 * solid, which keeps the drawing in the order of the calls. Stream loads flats and solids alike
 * into the one pair of buffers that the constructor leaves bound. A target has to be set before
 * anything is drawn.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/render/gl/Target.h"

namespace engine {
namespace {

// Depth runs this many pixels to either side of the camera.
constexpr float DepthRange = 65536;

// `detail` is a flat vertex's place in the atlas, and a solid one's normal.
constexpr const char* VertexShader = R"(
uniform vec4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexDetail;
layout(location = 2) in vec4 vertexColor;
out vec3 detail;
out vec4 color;
void main() {
    gl_Position = vec4(position * toClip.xyz - vec3(1, 1, 0), 1);
    detail = vertexDetail;
    color = vertexColor;
})";

// Both factors are premultiplied, so their product is too, and lowering the vertex colour fades
// the whole texel.
constexpr const char* FlatShader = R"(
uniform sampler2D atlas;
in vec3 detail;
in vec4 color;
out vec4 result;
void main() {
    result = texture(atlas, detail.xy) * color;
})";

constexpr const char* UnlitShader = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

// Two tones and a glint. The light is fixed to the viewer, so a model looks the same in the field and in a panel.
constexpr const char* SolidShader = R"(
in vec3 detail;
in vec4 color;
out vec4 result;
void main() {
    float light = dot(normalize(detail), vec3(-0.45, 0.53, -0.72));
    vec3 shade = mix(vec3(0.79, 0.7, 0.83), vec3(1), clamp((light - 0.17) * 12.5, 0.0, 1.0));
    float glint = clamp((light - 0.955) * 60.0, 0.0, 1.0) * 0.13;
    result = vec4(color.rgb * shade + glint * color.a, color.a);
})";

// With a buffer bound, GL reads the pointer argument as an offset in bytes.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Orange (1, 0.5, 0) at alpha 0.5 and glow 1 packs to 128, 64, 0 and 0. With no alpha, blending
// takes nothing from what is behind and only adds. The bytes are copied rather than shifted, so
// that they lie in memory in the order the vertex attribute reads.
uint32_t Pack(Color color, float glow) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    const uint8_t bytes[] = {byte(color.r), byte(color.g), byte(color.b), byte(1 - glow)};
    uint32_t packed;
    std::memcpy(&packed, bytes, sizeof packed);
    return packed;
}

Gpu::Gpu()
    : flatProgram(VertexShader, FlatShader),
      solidProgram(VertexShader, SolidShader),
      unlitProgram(VertexShader, UnlitShader) {
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth has to pass, because the second pass over translucent solids draws at exactly
    // the depth that the first one left.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    glDeleteBuffers(2, buffers);
}

// Needs a current context. The two names are Mesa's rasterisers that run on the processor.
bool Gpu::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

// Keeps a pointer, so the target must outlive its use here. The batch is not flushed: polygons
// still waiting would be drawn to the new target, at its scale.
void Gpu::SetTarget(const Target& value) {
    target = &value;
    target->Bind();
}

void Gpu::Clear(Color color) {
    Flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::BeginDepth(Rect pixels) {
    Flush();
    const Int2 low(glm::round(pixels.min));
    // Held at zero or more, since glScissor rejects a negative size.
    const Int2 size = glm::max(Int2(glm::round(pixels.max)) - low, 0);
    if (size != target->size) glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    // Flush switches depth writes off, and glClear obeys that mask, so without this the old depth
    // would stay. The scissor limits the clear to the rectangle as well.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::EndDepth() {
    Flush();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::AddFlat(const Patch& patch, std::span<const FlatVertex> corners) {
    // A patch without a page samples White, which is the same on every page, so it can join
    // whatever batch is open.
    const bool plain = patch.page < 0;
    if (!plain && patch.page != flatPage) {
        Flush();
        // Set after Flush, which puts the page back to 0.
        flatPage = patch.page;
    }
    const auto first = static_cast<uint32_t>(flatVertices.size());
    for (FlatVertex corner : corners) {
        corner.uv = plain ? Atlas::White : patch.uv.min + corner.uv * patch.uv.Size();
        flatVertices.push_back(corner);
    }
    // A fan from the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (uint32_t i = 2; i < corners.size(); ++i)
        flatIndices.insert(flatIndices.end(), {first, first + i - 1, first + i});
}

void Gpu::Flush() {
    if (!flatIndices.empty()) {
        glBindTexture(GL_TEXTURE_2D, atlas.Texture(flatPage));
        glEnable(GL_BLEND);
        // Flats can be hidden by solids while the depth test is on, but leave no depth themselves.
        glDepthMask(GL_FALSE);
        Stream<FlatVertex>(flatProgram, flatVertices, flatIndices);
        DrawStreamed(flatIndices.size());
    }
    flatVertices.clear();
    flatIndices.clear();
    flatPage = 0;
}

void Gpu::DrawSolids(std::span<const SolidVertex> vertices, std::span<const uint32_t> indices, Finish finish) {
    if (indices.empty()) return;
    Flush();
    Stream(finish == Finish::Unlit ? unlitProgram : solidProgram, vertices, indices);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // The first pass writes depth alone, so that in the second only the nearest surface passes and
    // blends, once. This works only with the depth test on, between BeginDepth and EndDepth.
    if (finish == Finish::Translucent) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawStreamed(indices.size());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_BLEND);
    }
    DrawStreamed(indices.size());
}

// Blending is off, so the result replaces what the target holds. It does not flush either.
void Gpu::DrawFullScreen(unsigned texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

template <class Vertex>
void Gpu::Stream(const Program& program, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    program.Use();
    // On a target 800 wide, x 400 becomes 400 * 2 / 800 - 1 = 0, the middle.
    program.Set("toClip", Vec4(2.0f / Vec2(target->size), 1 / DepthRange, 0));
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);

    // Whatever lies between position and colour is the detail: two floats of uv or three of a
    // normal. A vertex type must therefore begin with its position and have its colour straight
    // after the detail. For flats, GL fills in the third component with 0.
    constexpr int detailFloats = (offsetof(Vertex, color) - sizeof(Vec3)) / sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(0));
    glVertexAttribPointer(1, detailFloats, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(sizeof(Vec3)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
}

void Gpu::DrawStreamed(size_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

}  // namespace engine
