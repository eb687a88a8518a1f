// Navigation mesh of a school-sized level: baking it cold, loading it from the
// cache, and answering one route.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"

using namespace engine;

namespace {

// A 150 x 150 unit school on a 10 x 10 grid of 15-unit cells. Rows and columns
// 2 and 7 are hallways (a loop with branches out to the edges); every other
// cell is a classroom with desks and one door towards the nearest hallway.
constexpr int kCells = 10;
constexpr float kCell = 15.0f;
constexpr float kWall = 0.25f, kWallHeight = 3.0f, kDoor = 1.6f, kDoorHeight = 2.3f;

bool IsHall(int i) {
    return i == 2 || i == 7;
}
int HallDistance(int i) {
    return std::min({std::abs(i - 2), std::abs(i - 7)});
}
bool IsHallCell(int x, int z) {
    return IsHall(x) || IsHall(z);
}
int CellHallDistance(int x, int z) {
    return std::min(HallDistance(x), HallDistance(z));
}

// A wall along one cell edge, with a doorway in its middle when asked.
void AddWall(NavGeometry& g, Vector3 from, Vector3 to, bool door) {
    const bool alongX = from.z == to.z;
    const float length = alongX ? to.x - from.x : to.z - from.z;
    auto segment = [&](float a, float b, float y0, float y1) {
        const float mid = (a + b) / 2, len = b - a;
        Vector3 c = alongX ? Vector3{from.x + mid, (y0 + y1) / 2, from.z}
                           : Vector3{from.x, (y0 + y1) / 2, from.z + mid};
        Vector3 s = alongX ? Vector3{len, y1 - y0, kWall} : Vector3{kWall, y1 - y0, len};
        g.AddObstacle(c, s);
    };
    if (!door) return segment(0, length, 0, kWallHeight);
    const float d0 = length / 2 - kDoor / 2, d1 = length / 2 + kDoor / 2;
    segment(0, d0, 0, kWallHeight);
    segment(d1, length, 0, kWallHeight);
    segment(d0, d1, kDoorHeight, kWallHeight);
}

void AddDesks(NavGeometry& g, int x, int z) {
    const float x0 = x * kCell, z0 = z * kCell;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            g.AddObstacle({x0 + 3.5f + i * 2.7f, 0.4f, z0 + 4.0f + j * 2.5f}, {1.2f, 0.8f, 0.7f});
    g.AddObstacle({x0 + kCell / 2, 0.45f, z0 + 1.8f}, {2.0f, 0.9f, 0.9f});
}

NavGeometry SyntheticSchool() {
    NavGeometry g;
    const float size = kCells * kCell;
    g.AddFloor({size / 2, -0.1f, size / 2}, {size, 0.2f, size});
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            if (!IsHallCell(x, z)) AddDesks(g, x, z);
            // The edge towards +x and the edge towards +z of this cell.
            for (int side = 0; side < 2; ++side) {
                const int nx = x + (side == 0), nz = z + (side == 1);
                const Vector3 from =
                    side == 0 ? Vector3{nx * kCell, 0, z * kCell} : Vector3{x * kCell, 0, nz * kCell};
                const Vector3 to = side == 0 ? Vector3{nx * kCell, 0, (z + 1) * kCell}
                                             : Vector3{(x + 1) * kCell, 0, nz * kCell};
                if (nx >= kCells || nz >= kCells) {
                    AddWall(g, from, to, false);
                    continue;
                }
                const bool hallA = IsHallCell(x, z), hallB = IsHallCell(nx, nz);
                if (hallA && hallB) continue;
                const int da = CellHallDistance(x, z), db = CellHallDistance(nx, nz);
                AddWall(g, from, to, da != db);
            }
        }
    }
    AddWall(g, {0, 0, 0}, {size, 0, 0}, false);
    AddWall(g, {0, 0, 0}, {0, 0, size}, false);
    return g;
}

Vector3 RoomCenter(int x, int z) {
    return {x * kCell + kCell / 2, 0, z * kCell + 2.6f};
}

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("navbench-" + std::to_string(getpid()));
}

void BM_BakeCold(benchmark::State& state) {
    const NavGeometry school = SyntheticSchool();
    std::string error;
    for (auto _ : state) {
        auto mesh = NavMesh::Bake(school, NavSettings{}, error);
        if (!mesh) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(mesh);
    }
    auto mesh = NavMesh::Bake(school, NavSettings{}, error);
    state.counters["triangles"] = school.triangleCount();
    state.counters["tiles"] = mesh ? mesh->tileCount() : 0;
    state.counters["polygons"] = mesh ? mesh->polygonCount() : 0;
}
BENCHMARK(BM_BakeCold)->Unit(benchmark::kMillisecond);

void BM_LoadFromCache(benchmark::State& state) {
    const NavGeometry school = SyntheticSchool();
    const auto folder = BenchFolder();
    NavMesh::LoadOrBake(school, NavSettings{}, folder);
    for (auto _ : state) {
        auto loaded = NavMesh::LoadOrBake(school, NavSettings{}, folder);
        if (!loaded.fromCache) state.SkipWithError(loaded.cacheMiss.c_str());
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["file_kb"] = std::filesystem::file_size(NavMeshCache(folder).path()) / 1024.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadFromCache)->Unit(benchmark::kMillisecond);

// Routes between points drawn at random (fixed seed), so the figure is the
// average of what walkers ask for, from next door to across the school.
void RunRoutes(benchmark::State& state, const std::vector<std::pair<Vector3, Vector3>>& pairs) {
    std::string error;
    auto mesh = NavMesh::Bake(SyntheticSchool(), NavSettings{}, error);
    size_t i = 0, waypoints = 0, failures = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        NavPath path = mesh->FindPath(a, b);
        waypoints += path.waypoints.size();
        failures += !path.ok();
        benchmark::DoNotOptimize(path);
    }
    state.counters["waypoints"] =
        benchmark::Counter(static_cast<double>(waypoints), benchmark::Counter::kAvgIterations);
    state.counters["failures"] = static_cast<double>(failures);
}

// The head teacher's kind of route: from one classroom, past its desks, to another.
void BM_RouteRoomToRoom(benchmark::State& state) {
    std::vector<std::pair<Vector3, Vector3>> pairs;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> cell(0, kCells - 1);
    while (pairs.size() < 256) {
        const int ax = cell(rng), az = cell(rng), bx = cell(rng), bz = cell(rng);
        if (IsHallCell(ax, az) || IsHallCell(bx, bz)) continue;
        pairs.push_back({RoomCenter(ax, az), RoomCenter(bx, bz)});
    }
    RunRoutes(state, pairs);
}
BENCHMARK(BM_RouteRoomToRoom)->Unit(benchmark::kMicrosecond);

// A patrolling walker's kind of route: between two points of the hallways.
void BM_RouteAlongHallways(benchmark::State& state) {
    std::vector<std::pair<Vector3, Vector3>> pairs;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> along(1.0f, kCells * kCell - 1.0f);
    auto hallPoint = [&] {
        const float line = (rng() % 2 ? 2 : 7) * kCell + kCell / 2;
        return rng() % 2 ? Vector3{line, 0, along(rng)} : Vector3{along(rng), 0, line};
    };
    while (pairs.size() < 256) pairs.push_back({hallPoint(), hallPoint()});
    RunRoutes(state, pairs);
}
BENCHMARK(BM_RouteAlongHallways)->Unit(benchmark::kMicrosecond);

}  // namespace
