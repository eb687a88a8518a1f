/*
 * Bakes triangles into the tiles a Detour mesh is made of. Build checks the settings, PlanBake
 * fixes the Recast configuration and the tile grid in a BakeJob, and BakeTiles takes each tile on
 * worker threads from rasterising to Detour's bytes. Once planned, the job is only read, and each
 * tile writes its own slot, so the workers share just a counter and a locked error. Tiles with
 * nothing to walk on come back empty and are dropped. The job points into the caller's geometry,
 * which must stay unchanged until Build returns.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/core/Workers.h"
#include "engine/nav/NavPolyFlags.h"

namespace engine {
namespace {

// Recast objects must go back through their own free functions; the overloads let one deleter
// serve each type, also on the early error returns.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Detour packs tile and polygon numbers into 22 bits of a 32-bit reference.
constexpr int kMaxTileBits = 14;
constexpr int kRefBits = 22;
// More cells than this along either side means the geometry is not a level
// (a stray vertex far away, or a unit mix-up).
constexpr int kMaxGridCells = 1 << 15;

// Whole cells for a length, forgiving the float error of 0.4 / 0.2 and the like.
int CellsAtLeast(float length, float cell) {
    // A quotient of 3.0000002 gives 3 cells rather than 4, while 3.2 still gives 4.
    return static_cast<int>(std::ceil(length / cell - 1e-3f));
}
int CellsAtMost(float length, float cell) {
    return static_cast<int>(std::floor(length / cell + 1e-3f));
}

// 5 gives 3, as 4 is too few and 8 is enough; 0 and 1 give 0.
int CeilLog2(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

std::string CheckSettings(const NavSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    if (!positive(s.cellSize) || !positive(s.cellHeight)) return "cell size and height must be positive";
    if (!positive(s.agentHeight) || !std::isfinite(s.agentRadius) || s.agentRadius < 0 ||
        !std::isfinite(s.agentMaxClimb) || s.agentMaxClimb < 0)
        return "agent height must be positive, radius and climb not negative";
    // Written as a negated range so that NaN is refused. At 0 degrees the cosine would be 1 and
    // even a level floor would fail the strict test in TriangleAreas.
    if (!(s.agentMaxSlopeDegrees > 0 && s.agentMaxSlopeDegrees < 90)) return "agent slope must be in (0, 90)";
    if (!std::isfinite(s.minRegionArea) || s.minRegionArea < 0)
        return "minimum region area must not be negative";
    if (s.tileCells < 16) return "tiles must be at least 16 cells wide";
    return {};
}

// What every tile shares: the Recast configuration (without the tile's own
// bounds), the level's triangles with their area ids, and each tile's list of
// the triangles that can touch it.
struct BakeJob {
    rcConfig config{};
    float tileWorld = 0;
    int tilesX = 0, tilesZ = 0;
    const float* vertices = nullptr;
    int vertexCount = 0;
    const int* indices = nullptr;
    std::vector<unsigned char> areas;
    // Indexed tz * tilesX + tx; a triangle near an edge is listed in several tiles.
    std::vector<std::vector<int>> trianglesPerTile;
    int maxPolysPerTile = 0;
};

// Floors steeper than the walker can climb count as obstacles; obstacles are
// never walkable, so a desk top or the roof over a room never becomes floor.
std::vector<unsigned char> TriangleAreas(const NavGeometry& geometry, float maxSlopeDegrees) {
    // The least upward part of a unit normal: at 45 degrees it is about 0.707, so a ramp of 30
    // degrees (0.866) is walkable and one of 60 (0.5) is not.
    const float minUp = std::cos(maxSlopeDegrees * 3.14159265f / 180.0f);
    const auto& v = geometry.vertices();
    const auto& idx = geometry.indices();
    std::vector<unsigned char> areas(geometry.triangleCount(), RC_NULL_AREA);
    for (int t = 0; t < geometry.triangleCount(); ++t) {
        if (geometry.surfaces()[t] != NavSurface::Walkable) continue;
        const float* a = &v[idx[t * 3] * 3];
        const float* b = &v[idx[t * 3 + 1] * 3];
        const float* c = &v[idx[t * 3 + 2] * 3];
        float e0[3], e1[3], n[3];
        rcVsub(e0, b, a);
        rcVsub(e1, c, a);
        rcVcross(n, e0, e1);
        const float len = std::sqrt(rcVdot(n, n));
        // A triangle without area has no normal, so len guards the division. The sign counts as
        // well: a face pointing down, such as the underside of a slab, stays unwalkable.
        if (len > 0 && n[1] / len > minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

void AssignTrianglesToTiles(const NavGeometry& geometry, BakeJob& job) {
    job.trianglesPerTile.assign(static_cast<size_t>(job.tilesX) * job.tilesZ, {});
    const float border = job.config.borderSize * job.config.cs;
    const auto& v = geometry.vertices();
    const auto& idx = geometry.indices();
    auto tileRange = [&](float lo, float hi, float origin, int count, int& first, int& last) {
        // Both ends are inclusive, so a triangle that just touches a tile's widened bounds is
        // listed there. With origin 0, tiles of 10 and a border of 1, a low edge at 11 gives
        // ceil(1.0) - 1 = 0, since tile 0 reaches 11; a high edge at 19 gives floor(2.0) = 2,
        // since tile 2 starts at 19.
        first = std::max(0, static_cast<int>(std::ceil((lo - origin - border) / job.tileWorld)) - 1);
        last = std::min(count - 1, static_cast<int>(std::floor((hi - origin + border) / job.tileWorld)));
    };
    for (int t = 0; t < geometry.triangleCount(); ++t) {
        float lo[3], hi[3];
        rcVcopy(lo, &v[idx[t * 3] * 3]);
        rcVcopy(hi, lo);
        for (int k = 1; k < 3; ++k) {
            rcVmin(lo, &v[idx[t * 3 + k] * 3]);
            rcVmax(hi, &v[idx[t * 3 + k] * 3]);
        }
        int x0, x1, z0, z1;
        tileRange(lo[0], hi[0], job.config.bmin[0], job.tilesX, x0, x1);
        tileRange(lo[2], hi[2], job.config.bmin[2], job.tilesZ, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                job.trianglesPerTile[static_cast<size_t>(z) * job.tilesX + x].push_back(t);
    }
}

// The Recast configuration of one tile: the shared one with the tile's own
// bounds, widened by the border that lets neighbouring tiles meet.
rcConfig TileConfig(const BakeJob& job, int tx, int tz) {
    // Height bounds stay those of the whole level. With origin 0, 64 cells of 0.25 and a border of
    // 5 cells, tile 1 covers 16 to 32 and is rasterised from 14.75 to 33.25, the 74 cells of
    // cfg.width.
    rcConfig cfg = job.config;
    const float border = cfg.borderSize * cfg.cs;
    cfg.bmin[0] = job.config.bmin[0] + tx * job.tileWorld - border;
    cfg.bmin[2] = job.config.bmin[2] + tz * job.tileWorld - border;
    cfg.bmax[0] = job.config.bmin[0] + (tx + 1) * job.tileWorld + border;
    cfg.bmax[2] = job.config.bmin[2] + (tz + 1) * job.tileWorld + border;
    return cfg;
}

// The walkable cells of one tile's triangles: rasterised, with the spans a
// walker cannot step onto or stand under filtered out, then compacted.
RecastPtr<rcCompactHeightfield> WalkableCells(rcContext& ctx, const BakeJob& job, const rcConfig& cfg,
                                              const std::vector<int>& triangles, std::string& error) {
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(triangles.size() * 3);
    areas.reserve(triangles.size());
    for (int t : triangles) {
        tris.insert(tris.end(), job.indices + t * 3, job.indices + t * 3 + 3);
        areas.push_back(job.areas[t]);
    }
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return nullptr;
    }
    // Unwalkable triangles are rasterised too: their spans fill the space that blocks walkers.
    if (!rcRasterizeTriangles(&ctx, job.vertices, job.vertexCount, tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid, cfg.walkableClimb)) {
        error = "could not rasterise the geometry";
        return nullptr;
    }
    // The order matters. This filter can make an unwalkable span walkable when it is a small step
    // above a walkable one, so running it after the ledge filter would undo that filter's work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    RecastPtr<rcCompactHeightfield> cells(rcAllocCompactHeightfield());
    if (!cells || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *cells)) {
        error = "could not compact the height field";
        return nullptr;
    }
    return cells;
}

// A tile's polygons and the height detail over them; no polygons when the
// tile has nothing walkable.
struct TilePolygons {
    RecastPtr<rcPolyMesh> poly;
    RecastPtr<rcPolyMeshDetail> detail;
};

bool BuildPolygons(rcContext& ctx, const BakeJob& job, const rcConfig& cfg, rcCompactHeightfield& cells,
                   TilePolygons& out, std::string& error) {
    // Erosion comes first, pulling the area back from walls by the walker's radius, so a walker's
    // centre on the mesh keeps its body clear. The regions are grown from the distance field,
    // which must exist by then.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, cells) || !rcBuildDistanceField(&ctx, cells) ||
        !rcBuildRegions(&ctx, cells, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not split the walkable area into regions";
        return false;
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, cells, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "could not trace the region outlines";
        return false;
    }
    // No outlines means no floor, which is success: out.poly stays null and BakeTile returns empty
    // bytes.
    if (contours->nconts == 0) return true;
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) {
        error = "could not build polygons";
        return false;
    }
    if (poly->npolys == 0) return true;
    // Polygon numbers must fit the bits the tile number leaves over; with 64 tiles that is 65536 a
    // tile.
    if (poly->npolys > job.maxPolysPerTile) {
        error = "too many polygons in one tile; use smaller tiles";
        return false;
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *poly, cells, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "could not build the height detail";
        return false;
    }
    // Recast leaves the flags to its caller, and the query filter in NavMesh skips a polygon
    // without the walk flag.
    for (int i = 0; i < poly->npolys; ++i)
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kNavPolyWalk : 0;
    // Handed over only after each step worked, so a set poly comes with its detail.
    out.poly = std::move(poly);
    out.detail = std::move(detail);
    return true;
}

// Detour's tile data for the polygons of tile (tx, tz).
bool TileData(const TilePolygons& mesh, const rcConfig& cfg, int tx, int tz, std::vector<uint8_t>& bytes,
              std::string& error) {
    const rcPolyMesh& poly = *mesh.poly;
    const rcPolyMeshDetail& detail = *mesh.detail;
    dtNavMeshCreateParams params{};
    params.verts = poly.verts;
    params.vertCount = poly.nverts;
    params.polys = poly.polys;
    params.polyAreas = poly.areas;
    params.polyFlags = poly.flags;
    params.polyCount = poly.npolys;
    params.nvp = poly.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.tileX = tx;
    // Detour calls its second grid axis Y; here it runs along world Z.
    params.tileY = tz;
    // These bounds come from the polygon mesh because Recast has already taken the border off
    // them; those in cfg still include it.
    rcVcopy(params.bmin, poly.bmin);
    rcVcopy(params.bmax, poly.bmax);
    params.walkableHeight = cfg.walkableHeight * cfg.ch;
    params.walkableRadius = cfg.walkableRadius * cfg.cs;
    params.walkableClimb = cfg.walkableClimb * cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour refused the tile (too many vertices?)";
        return false;
    }
    bytes.assign(data, data + size);
    dtFree(data);
    return true;
}

// One tile through the Recast pipeline. Returns false with `error` set when
// Recast fails; true with empty bytes when nothing in the tile is walkable.
bool BakeTile(const BakeJob& job, int tx, int tz, std::vector<uint8_t>& bytes, std::string& error) {
    const std::vector<int>& triangles = job.trianglesPerTile[static_cast<size_t>(tz) * job.tilesX + tx];
    if (triangles.empty()) return true;
    const rcConfig cfg = TileConfig(job, tx, tz);
    // A context of its own per tile, with logging and timing off, so threads share none.
    rcContext ctx(false);
    RecastPtr<rcCompactHeightfield> cells = WalkableCells(ctx, job, cfg, triangles, error);
    if (!cells) return false;
    TilePolygons mesh;
    if (!BuildPolygons(ctx, job, cfg, *cells, mesh, error)) return false;
    if (!mesh.poly) return true;
    return TileData(mesh, cfg, tx, tz, bytes, error);
}

// The shared configuration and the tile grid over the geometry's bounds, or
// false with `error` for geometry no level has.
bool PlanBake(const NavGeometry& geometry, const NavSettings& settings, BakeJob& job, int& tileBits,
              std::string& error) {
    job.vertices = geometry.vertices().data();
    job.vertexCount = geometry.vertexCount();
    job.indices = geometry.indices().data();
    rcConfig& cfg = job.config;
    rcCalcBounds(job.vertices, job.vertexCount, cfg.bmin, cfg.bmax);
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(cfg.bmin[k]) || !std::isfinite(cfg.bmax[k])) {
            error = "geometry has a vertex that is not a finite number";
            return false;
        }
    }
    int gridW = 0, gridH = 0;
    // Tested before the grid size is computed, which casts to int and could overflow on a huge
    // extent.
    if ((cfg.bmax[0] - cfg.bmin[0]) / settings.cellSize > kMaxGridCells ||
        (cfg.bmax[2] - cfg.bmin[2]) / settings.cellSize > kMaxGridCells) {
        error = "geometry is far too large for the cell size";
        return false;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, settings.cellSize, &gridW, &gridH);

    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlopeDegrees;
    // Rounding goes against the walker: height and radius up, climb down. With cells 0.2 high, a
    // height of 2.1 takes 11 cells and a climb of 0.5 only 2.
    cfg.walkableHeight = CellsAtLeast(settings.agentHeight, cfg.ch);
    cfg.walkableClimb = CellsAtMost(settings.agentMaxClimb, cfg.ch);
    cfg.walkableRadius = CellsAtLeast(settings.agentRadius, cfg.cs);
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.tileSize = settings.tileCells;
    // The border must be wider than the radius, or erosion at the raster's edge would eat into the
    // tile and leave a gap to its neighbour.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;

    job.tileWorld = cfg.tileSize * cfg.cs;
    job.tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
    job.tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;
    if (job.tilesX == 0 || job.tilesZ == 0) {
        error = "geometry has no extent across the ground";
        return false;
    }
    // At most 32768 cells a side in tiles of at least 16 gives 2048 * 2048 tiles, so the product
    // fits an int.
    tileBits = CeilLog2(static_cast<unsigned>(job.tilesX * job.tilesZ));
    if (tileBits > kMaxTileBits) {
        error = "too many tiles; use larger tiles";
        return false;
    }
    job.maxPolysPerTile = 1 << (kRefBits - tileBits);
    job.areas = TriangleAreas(geometry, settings.agentMaxSlopeDegrees);
    AssignTrianglesToTiles(geometry, job);
    return true;
}

// Every tile of the job, spread over the workers; the first tile's error
// stops the bake.
bool BakeTiles(const BakeJob& job, std::vector<std::vector<uint8_t>>& baked, std::string& error) {
    const int tileCount = job.tilesX * job.tilesZ;
    // Sized before the workers start and not resized after, so each can write its slot without a
    // lock.
    baked.assign(tileCount, {});
    std::atomic<int> next{0};
    std::mutex errorLock;
    auto worker = [&] {
        // The atomic counter gives each index to one worker. With tilesX = 4, index 6 is tile (2,
        // 1), matching tz * tilesX + tx.
        for (int i = next++; i < tileCount; i = next++) {
            std::string tileError;
            if (!BakeTile(job, i % job.tilesX, i / job.tilesX, baked[i], tileError)) {
                // The rest of the tiles are still baked; the error kept is that of whichever
                // failing tile gets the lock first.
                std::lock_guard lock(errorLock);
                if (error.empty()) error = tileError;
            }
        }
    };
    RunOnWorkers(WorkerCount(tileCount), worker);
    return error.empty();
}

}  // namespace

std::optional<NavMeshData> NavMeshBuilder::Build(const NavGeometry& geometry, const NavSettings& settings,
                                                 std::string& error) {
    // The assignment also clears an old message, which matters because BakeTiles judges success by
    // error being empty.
    if (error = CheckSettings(settings); !error.empty()) return std::nullopt;
    if (geometry.empty()) {
        error = "no geometry to bake";
        return std::nullopt;
    }
    BakeJob job;
    int tileBits = 0;
    std::vector<std::vector<uint8_t>> baked;
    if (!PlanBake(geometry, settings, job, tileBits, error) || !BakeTiles(job, baked, error))
        return std::nullopt;

    NavMeshData out;
    rcVcopy(out.origin, job.config.bmin);
    out.tileSize = job.tileWorld;
    // Rounded up to a power of two, which FromData demands: 50 tiles give 64.
    out.maxTiles = 1 << tileBits;
    out.maxPolysPerTile = job.maxPolysPerTile;
    // Each blob carries its own tile coordinates, so gaps in the list do not matter.
    for (auto& tile : baked)
        if (!tile.empty()) out.tiles.push_back(std::move(tile));
    if (out.tiles.empty()) {
        error = "nothing in the geometry is walkable";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
