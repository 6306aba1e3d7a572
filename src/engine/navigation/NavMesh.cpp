/*
 * Covers the floor with square cells, cuts them into tiles for Detour's tile cache, and lets round
 * holes come and go. The constructor builds each tile once. After that AddHole and RemoveHole only
 * queue requests, and Flush has the cache rebuild the tiles they touch, either when enough have
 * gathered or from Update. Queries see a hole only after that flush, so Update belongs between
 * changing holes and asking for spots or paths.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr float Cell = 0.3f;
// A hole that comes or goes builds anew the tiles under it, and a fight makes and moves holes all the time.
constexpr int TileCells = 12;
constexpr float TileSize = Cell * TileCells;
constexpr int MaxHoles = 256;
// The tile cache queues at most 64 tiles, and a unit's hole touches up to four.
constexpr int MaxRequests = 16;

void Check(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh could not be built");
}

// A few small tiles are not worth compressing.
struct Uncompressed : dtTileCacheCompressor {
    // This sizes the buffer that compress fills, and a plain copy needs just as much room.
    int maxCompressedSize(const int size) override { return size; }
    dtStatus compress(const unsigned char* from, const int size, unsigned char* to, const int, int* written) override {
        std::memcpy(to, from, size);
        *written = size;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* from, const int size, unsigned char* to, const int room,
                        int* written) override {
        return compress(from, std::min(size, room), to, room, written);
    }
};

// Queries skip polygons without a flag.
struct AllWalkable : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char*, unsigned short* flags) override {
        // The default filter lets any flag through, so any value but 0 would do.
        std::fill_n(flags, params->polyCount, 1);
    }
};

}  // namespace

// The cache keeps pointers to the allocator, compressor and process, and the query one to the
// mesh. Those are declared first so that they are destroyed last, and Parts must never move in
// memory.
struct NavMesh::Parts {
    dtTileCacheAlloc allocator;
    Uncompressed compressor;
    AllWalkable process;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(Rect floor) : floor(floor), parts(std::make_unique<Parts>()) {
    // Rounded down, so that nobody walks past the edge.
    const Int2 cells(glm::floor(floor.Size() / Cell + 0.001f));
    // Rounded up, so that a partly filled last tile is built too: a floor of 40 by 24 has 133 by
    // 80 cells, which take 12 by 7 tiles.
    const Int2 tiles = (cells + TileCells - 1) / TileCells;
    // What rounding down left over is shared by opposite edges: 133 cells cover 39.9 of 40 units,
    // which leaves 0.05 on each side.
    const Vec2 origin = floor.Center() - Vec2(cells) * Cell / 2.0f;

    const dtTileCacheParams cacheParams{.orig = {origin.x, 0, origin.y},
                                        .cs = Cell,
                                        .ch = Cell,
                                        .width = TileCells,
                                        .height = TileCells,
                                        .walkableHeight = 2,
                                        .walkableRadius = 0,
                                        .walkableClimb = 1,
                                        .maxSimplificationError = 0.9f,
                                        .maxTiles = tiles.x * tiles.y,
                                        .maxObstacles = MaxHoles};
    // Tile, polygon and salt share a 32-bit reference, and Detour refuses to leave fewer than 10
    // bits for the salt. A floor of 200 by 200 has 56 by 56 tiles, which take 12 bits, and 512
    // polygons take 9, so 11 remain. Smaller cells or tiles, or more polygons, can use that up.
    const dtNavMeshParams meshParams{{origin.x, 0, origin.y}, TileSize, TileSize, tiles.x * tiles.y, 512};
    Check(parts->cache.init(&cacheParams, &parts->allocator, &parts->compressor, &parts->process));
    Check(parts->mesh.init(&meshParams));
    Check(parts->query.init(&parts->mesh, 1024));
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) AddTile({x, y}, cells, origin);
    }
}

NavMesh::~NavMesh() = default;

// A flat floor needs no voxels: each cell just says which neighbours it joins, in this tile (the low four bits) or in
// the next (the high four).
void NavMesh::AddTile(Int2 tile, Int2 floorCells, Vec2 origin) {
    const auto isInside = [](Int2 cell, Int2 size) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
    };
    // Detour numbers the directions in this order, and the bit for each side is its index here.
    constexpr Int2 sides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    std::array<unsigned char, TileCells * TileCells> heights{}, areas{}, links{};
    for (int i = 0; i < TileCells * TileCells; ++i) {
        const Int2 cell(i % TileCells, i / TileCells);
        // Cells beyond the floor keep area 0, which is not walkable. With 133 cells in a row, the
        // twelfth tile has a single column of floor.
        if (!isInside(tile * TileCells + cell, floorCells)) continue;
        areas[i] = DT_TILECACHE_WALKABLE_AREA;
        for (int side = 0; side < 4; ++side) {
            if (!isInside(tile * TileCells + cell + sides[side], floorCells)) continue;
            // In the last column of a tile, the neighbour at side 2 lies in the next tile and sets
            // 0x10 << 2, which is 0x40; further in, the same side sets 0x04.
            links[i] |= (isInside(cell + sides[side], Int2(TileCells)) ? 0x01 : 0x10) << side;
        }
    }

    const Vec2 corner = origin + Vec2(tile) * TileSize;
    dtTileCacheLayerHeader header{.magic = DT_TILECACHE_MAGIC,
                                  .version = DT_TILECACHE_VERSION,
                                  .tx = tile.x,
                                  .ty = tile.y,
                                  .bmin = {corner.x, 0, corner.y},
                                  .bmax = {corner.x + TileSize, 1, corner.y + TileSize},
                                  .width = TileCells,
                                  .height = TileCells,
                                  .maxx = TileCells - 1,
                                  .maxy = TileCells - 1};
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtBuildTileCacheLayer(&parts->compressor, &header, heights.data(), areas.data(), links.data(), &data, &size));
    // With this flag the cache owns the data and frees it.
    Check(parts->cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
    Check(parts->cache.buildNavMeshTilesAt(tile.x, tile.y, &parts->mesh));
}

// Detour widens a cylinder by half a cell.
unsigned NavMesh::AddHole(Vec2 center, float radius) {
    // The cylinder is 2 high and starts at -1, so that it reaches through the floor at height 0.
    const Vec3 base = AtHeight(center, -1);
    dtObstacleRef hole = 0;
    parts->cache.addObstacle(&base.x, std::max(radius - Cell / 2, 0.0f), 2, &hole);
    if (++requests == MaxRequests) Flush();
    return hole;
}

void NavMesh::RemoveHole(unsigned hole) {
    // The cache ignores a handle of 0, so a hole that was never made may be removed like any
    // other.
    parts->cache.removeObstacle(hole);
    if (++requests == MaxRequests) Flush();
}

void NavMesh::Flush() {
    // One call rebuilds no more than one tile, hence the loop.
    for (bool upToDate = false; !upToDate;) parts->cache.update(0, &parts->mesh, &upToDate);
    requests = 0;
    changed = true;
}

bool NavMesh::Update() {
    if (requests > 0) Flush();
    // Also true when AddHole or RemoveHole has already flushed since the last call; reading it
    // clears it.
    return std::exchange(changed, false);
}

// What is found in a square is sure to be the nearest only if it also lies in the circle inside it.
std::optional<NavMesh::Spot> NavMesh::Nearest(Vec2 point) const {
    if (glm::any(glm::isnan(point))) return std::nullopt;
    point = glm::clamp(point, floor.min, floor.max);
    const Vec3 center = AtHeight(point);
    // Most points are on the mesh and end at the first, cheapest range. At range 2, a spot 1.8
    // away on both axes is 2.5 off and is refused, as one straight ahead at 2.1 would be nearer;
    // range 6 then decides. The last range is the floor's diagonal, which reaches everything from
    // a point clamped to the floor.
    for (const float range : {0.01f, 2.0f, 6.0f, glm::length(floor.Size())}) {
        const Vec3 extent(range, 1, range);
        dtPolyRef polygon = 0;
        Vec3 found(0);
        parts->query.findNearestPoly(&center.x, &extent.x, &parts->filter, &polygon, &found.x);
        if (polygon && glm::distance(OnFloor(found), point) <= range) return Spot{polygon, OnFloor(found)};
    }
    return std::nullopt;
}

dtNavMesh& NavMesh::Mesh() const {
    return parts->mesh;
}

dtNavMeshQuery& NavMesh::Query() const {
    return parts->query;
}

const dtQueryFilter& NavMesh::Filter() const {
    return parts->filter;
}

}  // namespace engine
