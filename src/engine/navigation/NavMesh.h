// The walkable part of a flat floor: Detour's mesh, in tiles that are built anew where a hole comes or goes. Points are
// the world's x and z.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMesh {
public:
    struct Spot {
        unsigned polygon;
        Vec2 point;
    };

    explicit NavMesh(Rect floor);
    ~NavMesh();

    // These count from the next Update. A hole's handle is 0 when there are too many.
    unsigned AddHole(Vec2 center, float radius);
    void RemoveHole(unsigned hole);
    // Answers whether anything has changed.
    bool Update();

    // The walkable spot nearest to any point; nothing only when no floor is left.
    std::optional<Spot> Nearest(Vec2 point) const;

    dtNavMesh& Mesh() const;
    // A query changes nothing but its own scratch space.
    dtNavMeshQuery& Query() const;
    const dtQueryFilter& Filter() const;

private:
    struct Parts;

    void AddTile(Int2 tile, Int2 floorCells, Vec2 origin);
    void Flush();

    Rect floor;
    std::unique_ptr<Parts> parts;
    int requests = 0;
    bool changed = false;
};

inline Vec2 OnFloor(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 AtHeight(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

}  // namespace engine
