// A model's parts made ready to draw: merged by paint, with their normals, and with the hull that shows as ink.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/mesh/Shapes.h"

namespace engine {

struct Paint {
    Color color;
    // Takes the side's colour, and only the alpha of its own.
    bool side = false;
    // Below 1 darkens; from 1 to 2 whitens.
    float shade = 1;
    bool unlit = false;

    bool operator==(const Paint&) const = default;
};

struct Part {
    Shape shape;
    Paint paint;
    // The outline's width.
    float ink = 0;
    // Faces that meet at more degrees than this keep their edge.
    float crease = 0;
};

struct Mesh {
    struct Surface {
        Paint paint;
        bool isInk = false;
        std::vector<Vec3> positions;
        // None when unlit.
        std::vector<Vec3> normals;
        std::vector<Triangle> triangles;
    };

    explicit Mesh(const std::vector<Part>& parts);

    std::vector<Surface> surfaces;
    // A ball around it all.
    Vec3 center{0};
    float radius = 0;
};

}  // namespace engine
