// All that the renderer asks of the graphics card. Geometry arrives already in pixels, with z as depth on the same
// scale: a frame is a few long streams of triangles, which is what a software rasteriser is quickest at.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/FrameBudget.h"
#include "engine/render/PatchMaker.h"
#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/Program.h"

namespace engine {

class Target;

// Four bytes of colour, premultiplied. `glow` takes that much of the alpha away again, which leaves added light.
uint32_t Pack(Color color, float glow = 0);

struct FlatVertex {
    Vec3 position;
    // Within the patch.
    Vec2 uv;
    uint32_t color;
};

struct SolidVertex {
    Vec3 position;
    Vec3 normal;
    uint32_t color;
};

class Gpu {
public:
    enum class Finish { Lit, Unlit, Translucent };

    Gpu();
    ~Gpu();

    static bool IsSoftware();

    // Everything below draws there.
    void SetTarget(const Target& value);
    const Target& CurrentTarget() const { return *target; }
    void Clear(Color color);

    // Between these, drawing has a fresh depth buffer and stays inside the rectangle.
    void BeginDepth(Rect pixels);
    void EndDepth();

    // A convex polygon, which joins the batch.
    void AddFlat(const Patch& patch, std::span<const FlatVertex> corners);
    // Draws the batch.
    void Flush();
    // Translucent triangles show only their nearest surface.
    void DrawSolids(std::span<const SolidVertex> vertices, std::span<const uint32_t> indices, Finish finish);
    // One triangle over the whole target, for a program that is in use and makes its corners from gl_VertexID.
    void DrawFullScreen(unsigned texture);

    Atlas atlas;
    FrameBudget budget;
    PatchMaker patches{*this};
    int drawCalls = 0;

private:
    template <class Vertex>
    void Stream(const Program& program, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    void DrawStreamed(size_t indexCount);

    Program flatProgram;
    Program solidProgram;
    Program unlitProgram;
    unsigned buffers[2] = {};
    const Target* target = nullptr;

    std::vector<FlatVertex> flatVertices;
    std::vector<uint32_t> flatIndices;
    int flatPage = 0;
};

}  // namespace engine
