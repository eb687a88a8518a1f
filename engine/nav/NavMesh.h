#pragma once
// A navigation mesh loaded into Detour, and the queries walkers make on it.
// Queries reuse one search state, so they run on the main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMesh;

struct NavMeshLoadResult {
    std::unique_ptr<NavMesh> mesh;  // null when baking failed; `error` says why
    std::string error;
    bool fromCache = false;
    std::string cacheMiss;        // why the cache was not used; empty on a hit
    std::string cacheWriteError;  // why the fresh bake could not be cached; empty when it was
};

class NavMesh {
  public:
    // Half size of the box searched around a point for the walk surface: a
    // walker's centre is about a unit above the floor, and a target on a
    // desk or against a wall is up to a couple of units from walkable floor.
    static constexpr Vector3 kDefaultSearchExtents{2.0f, 3.0f, 2.0f};

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Takes baked data (from NavMeshBuilder or the cache); null with `error`
    // set when any tile is unsound.
    static std::unique_ptr<NavMesh> FromData(NavMeshData data, std::string& error);
    static std::unique_ptr<NavMesh> Bake(const NavGeometry& geometry, const NavSettings& settings,
                                         std::string& error);
    // The mesh from the cache in `cacheFolder` when it holds this geometry
    // baked with these settings; otherwise bakes it and rewrites the cache.
    static NavMeshLoadResult LoadOrBake(const NavGeometry& geometry, const NavSettings& settings,
                                        const std::filesystem::path& cacheFolder);

    // Waypoints from the walk surface nearest `start` to the one nearest
    // `end`: the corners of the shortest route with points added so that no
    // two neighbours are more than `waypointSpacing` apart.
    NavPath FindPath(Vector3 start, Vector3 end, float waypointSpacing = 1.0f);
    // The closest point of the walk surface within the search extents.
    std::optional<Vector3> NearestPoint(Vector3 point);
    // A walkable point drawn with the engine's generator: every tile is
    // equally likely, and within a tile every square unit of floor.
    std::optional<Vector3> RandomPoint();

    void SetSearchExtents(Vector3 halfExtents) { searchExtents_ = halfExtents; }
    Vector3 searchExtents() const { return searchExtents_; }
    int tileCount() const { return static_cast<int>(data_.tiles.size()); }
    int polygonCount() const;

  private:
    NavMesh();
    bool Nearest(Vector3 point, unsigned int& ref, float* onMesh);

    struct DetourDeleter {
        void operator()(dtNavMesh* p) const;
        void operator()(dtNavMeshQuery* p) const;
    };
    // Detour links tiles in place, so the blobs live here for the mesh's life.
    NavMeshData data_;
    std::unique_ptr<dtNavMesh, DetourDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query_;
    Vector3 searchExtents_ = kDefaultSearchExtents;
    std::vector<unsigned int> polys_;
    std::vector<float> corners_;
};

}  // namespace engine
