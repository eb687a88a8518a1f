/*
 * Turns baked tile data into a Detour mesh and answers nearest-point, random-point and route
 * queries on it. Whether the data comes from a fresh bake or the cache, it passes through
 * FromData, which checks it before Detour sees it. A route query snaps both ends to polygons with
 * Nearest, finds a corridor of polygons, pulls it tight into corners and spaces those out. The
 * polygon and corner buffers are members that each route overwrites, as is Detour's search state.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <type_traits>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavPolyFlags.h"
#include "engine/nav/NavTileCheck.h"
#include "engine/storage/CacheFile.h"

namespace engine {
namespace {

static_assert(std::is_same_v<dtPolyRef, unsigned int>, "NavMesh.h stores polygon references as unsigned int");

// A route across the school crosses a few hundred polygons; these leave room
// for a far larger level before a search gives up.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxSearchNodes = 16384;
// At the extremes, a point at 1e6 and an origin at -1e6 lie 2e6 / 0.01 = 2e8 tiles apart, which
// fits an int.
constexpr float kMaxOrigin = 1e6f, kMinTileSize = 0.01f;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Polygons without the walk flag are invisible to the queries here, since each of them builds its
// filter with this.
dtQueryFilter WalkFilter() {
    dtQueryFilter filter;
    filter.setIncludeFlags(kNavPolyWalk);
    filter.setExcludeFlags(0);
    return filter;
}

std::string CheckGrid(const NavMeshData& data) {
    if (!AllFiniteWithin(data.origin, kMaxOrigin)) return "mesh origin off the world";
    // Between these a point anywhere in the world still has a tile number
    // that fits an int.
    if (!(data.tileSize >= kMinTileSize && data.tileSize <= kMaxOrigin)) return "tile size out of range";
    // Finds the exponent: 64 tiles give 6 bits, leaving 22 - 6 = 16 bits, so the limit must be
    // 65536 polygons. No match ends the loop at 15.
    int tileBits = 0;
    while (tileBits <= 14 && (1 << tileBits) != data.maxTiles) ++tileBits;
    if (tileBits > 14) return "tile count is not a power of two up to 16384";
    if (data.maxPolysPerTile != 1 << (22 - tileBits)) return "polygon limit does not match the tile count";
    if (data.tiles.empty() || data.tiles.size() > static_cast<size_t>(data.maxTiles))
        return "tile count out of range";
    return {};
}

}  // namespace

void NavMesh::DetourDeleter::operator()(dtNavMesh* p) const {
    dtFreeNavMesh(p);
}
void NavMesh::DetourDeleter::operator()(dtNavMeshQuery* p) const {
    dtFreeNavMeshQuery(p);
}

NavMesh::NavMesh() : polys_(kMaxPathPolys), corners_(3 * (kMaxPathPolys + 2)) {}
// Members are destroyed in reverse order, so the query and the mesh go before the data_ blobs the
// mesh points into.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::FromData(NavMeshData data, std::string& error) {
    if (error = CheckGrid(data); !error.empty()) return nullptr;
    for (const auto& tile : data.tiles) {
        if (!IsSoundNavTile(tile, error)) return nullptr;
        // The header is read only once IsSoundNavTile has accepted the blob. A polygon number
        // beyond the limit would not fit its bits in a reference.
        if (reinterpret_cast<const dtMeshHeader*>(tile.data())->polyCount > data.maxPolysPerTile) {
            error = "tile has more polygons than the mesh allows";
            return nullptr;
        }
    }
    std::unique_ptr<NavMesh> nav(new NavMesh());
    // The data must settle in its final place before addTile, because Detour keeps pointers into
    // the blobs.
    nav->data_ = std::move(data);
    nav->mesh_.reset(dtAllocNavMesh());
    nav->query_.reset(dtAllocNavMeshQuery());
    if (!nav->mesh_ || !nav->query_) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    dtNavMeshParams params{};
    dtVcopy(params.orig, nav->data_.origin);
    params.tileWidth = params.tileHeight = nav->data_.tileSize;
    params.maxTiles = nav->data_.maxTiles;
    params.maxPolys = nav->data_.maxPolysPerTile;
    if (dtStatusFailed(nav->mesh_->init(&params))) {
        error = "Detour refused the mesh layout";
        return nullptr;
    }
    for (auto& tile : nav->data_.tiles) {
        // No DT_TILE_FREE_DATA: the blob belongs to data_.
        if (dtStatusFailed(nav->mesh_->addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr))) {
            error = "Detour refused a tile (two tiles on one spot?)";
            return nullptr;
        }
    }
    if (dtStatusFailed(nav->query_->init(nav->mesh_.get(), kMaxSearchNodes))) {
        error = "out of memory for the path search";
        return nullptr;
    }
    return nav;
}

std::unique_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry, const NavSettings& settings,
                                       std::string& error) {
    auto data = NavMeshBuilder::Build(geometry, settings, error);
    return data ? FromData(std::move(*data), error) : nullptr;
}

NavMeshLoadResult NavMesh::LoadOrBake(const NavGeometry& geometry, const NavSettings& settings,
                                      const std::filesystem::path& cacheFolder) {
    NavMeshLoadResult result;
    const NavMeshCache cache(cacheFolder);
    const uint64_t key = NavMeshCache::Key(geometry, settings);
    if (auto cached = cache.Read(key, result.cacheMiss)) {
        std::string why;
        result.mesh = FromData(std::move(*cached), why);
        if (result.mesh) {
            result.fromCache = true;
            return result;
        }
        // A cached mesh that FromData refuses is only a miss: the reason is kept and the bake goes
        // ahead.
        result.cacheMiss = "cache file is damaged: " + why;
    }
    // Only a reason other than an absent file gets the path put in front.
    if (result.cacheMiss != CacheFile::kAbsent)
        result.cacheMiss = cache.path().string() + ": " + result.cacheMiss;
    auto baked = NavMeshBuilder::Build(geometry, settings, result.error);
    if (!baked) return result;
    // The bytes go to disk before Detour links them in place.
    cache.Write(key, *baked, result.cacheWriteError);
    result.mesh = FromData(std::move(*baked), result.error);
    return result;
}

int NavMesh::polygonCount() const {
    int count = 0;
    for (const auto& tile : data_.tiles)
        count += reinterpret_cast<const dtMeshHeader*>(tile.data())->polyCount;
    return count;
}

bool NavMesh::Nearest(Vector3 point, unsigned int& ref, float* onMesh) {
    const dtQueryFilter filter = WalkFilter();
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {searchExtents_.x, searchExtents_.y, searchExtents_.z};
    ref = 0;
    // findNearestPoly also succeeds when the box holds no polygon, leaving ref at 0, so both are
    // tested.
    return dtStatusSucceed(query_->findNearestPoly(center, extents, &filter, &ref, onMesh)) && ref != 0;
}

std::optional<Vector3> NavMesh::NearestPoint(Vector3 point) {
    unsigned int ref = 0;
    float p[3];
    if (!Finite(point) || !Nearest(point, ref, p)) return std::nullopt;
    return Vector3{p[0], p[1], p[2]};
}

std::optional<Vector3> NavMesh::RandomPoint() {
    const dtQueryFilter filter = WalkFilter();
    dtPolyRef ref = 0;
    float p[3];
    if (dtStatusFailed(query_->findRandomPoint(&filter, &Random::Value, &ref, p)) || ref == 0)
        return std::nullopt;
    return Vector3{p[0], p[1], p[2]};
}

NavPath NavMesh::FindPath(Vector3 start, Vector3 end, float waypointSpacing) {
    NavPath path;
    // The negated comparison also refuses a NaN spacing; infinity would pass it, hence the extra
    // test.
    if (!Finite(start) || !Finite(end) || !(waypointSpacing >= kMinWaypointSpacing) ||
        !std::isfinite(waypointSpacing)) {
        path.error = NavError::InvalidRequest;
        return path;
    }
    unsigned int startRef = 0, endRef = 0;
    float from[3], to[3];
    if (!Nearest(start, startRef, from)) {
        path.error = NavError::StartOffMesh;
        return path;
    }
    if (!Nearest(end, endRef, to)) {
        path.error = NavError::EndOffMesh;
        return path;
    }
    const dtQueryFilter filter = WalkFilter();
    int polyCount = 0;
    const dtStatus status =
        query_->findPath(startRef, endRef, from, to, &filter, polys_.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        path.error = NavError::QueryFailed;
        return path;
    }
    // Detour reports success for a partial route too, ending at the polygon it found closest to
    // the goal. Only a last polygon equal to endRef proves arrival; the status bits then tell a
    // search that ran out of room from a goal that is cut off.
    if (polys_[polyCount - 1] != endRef) {
        const bool ranOut =
            dtStatusDetail(status, DT_OUT_OF_NODES) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
        path.error = ranOut ? NavError::RouteTooLong : NavError::Unreachable;
        return path;
    }
    int cornerCount = 0;
    // Three floats a corner, so 4098 corners fit: one per polygon of the longest corridor plus
    // both ends.
    const int maxCorners = static_cast<int>(corners_.size() / 3);
    if (dtStatusFailed(query_->findStraightPath(from, to, polys_.data(), polyCount, corners_.data(), nullptr,
                                                nullptr, &cornerCount, maxCorners))) {
        path.error = NavError::QueryFailed;
        return path;
    }
    std::vector<Vector3> corners(cornerCount);
    for (int i = 0; i < cornerCount; ++i)
        corners[i] = {corners_[i * 3], corners_[i * 3 + 1], corners_[i * 3 + 2]};
    path.waypoints = SpaceWaypoints(corners, waypointSpacing);
    return path;
}

}  // namespace engine
