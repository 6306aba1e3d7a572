// One look at a part of the world: it gathers what the drawables there add to it, then draws the solids, the flat
// things from back to front, and last the translucent solids.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/gl/Gpu.h"

namespace engine {

class Camera;
class FlatDrawable;
class Object;
class Sculpture;
struct Mesh;

inline constexpr Vec2 QuadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    return {low, glm::max(low, glm::min(a.max, b.max))};
}

// Where an object is drawn, and what it inherits from those above it.
struct Placement {
    // From the object's own space.
    Mat4 toPixels{1};
    // The view's, but for what a CameraFacing above has turned.
    Mat4 worldToPixels{1};
    float opacity = 1;
    // For models.
    Color tint;
    Color side{0.184f, 0.549f, 1};

    // Pixels for one of the object's units.
    float Scale() const;
};

class View {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    View(Gpu& gpu, const Mat4& worldToPixels, Rect clip);

    // What the camera sees on and below an object.
    void Gather(const Object& top, const Camera& camera);
    // Everything there, whatever its layer.
    void Gather(const Object& top, float opacity);
    void Draw(std::optional<Color> background = {});
    // Round all that was gathered, to the pixel.
    std::optional<Rect> Drawn() const;

    // Its mesh for that size, or the other one until there is time to make it.
    void AddSculpture(Sculpture& sculpture, const Placement& placement);
    void AddMesh(const Mesh& mesh, const Placement& placement);
    // The corners are in pixels. `scale` is the pixels for each of the sprite's own units.
    void AddQuad(const FlatDrawable& owner, const Sprite& sprite, float scale, const std::array<Corner, 4>& corners);

    const Mat4 worldToPixels;
    const float pixelsPerUnit;

private:
    struct Solids {
        std::vector<SolidVertex> vertices;
        std::vector<uint32_t> indices;
    };
    // What a flat thing is sorted by: its group's order and depth, or without a group its own; then its own.
    struct Stacking {
        int order = 0;
        float depth = 0;
    };
    struct Quad {
        Stacking outer;
        Stacking own;
        Patch patch;
        std::array<FlatVertex, 4> corners;
    };

    void Visit(const Object& object, Placement placement, const Camera* camera, bool seen);
    bool Admit(Rect bounds);

    Gpu& gpu;
    Rect clip;
    // Of all that was added.
    std::optional<Rect> covered;
    Solids opaque;
    Solids opaqueUnlit;
    Solids translucent;
    std::vector<Quad> quads;
    // Of the FlatGroup that is being gathered.
    std::optional<Stacking> group;
};

}  // namespace engine
