// Navigation mesh of the school (content/school.json): baking it cold,
// loading it from the cache, and answering one route.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "game/content/LevelLoader.h"
#include "game/scenes/LevelNavGeometry.h"

using namespace engine;

namespace {

const game::LevelData& School() {
    static const game::LevelData school = [] {
        auto loaded = game::LevelLoader::LoadFile(game::LevelLoader::SchoolPath(), game::LevelRequirements{});
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error().message.c_str());
            std::exit(1);
        }
        return std::move(loaded).value();
    }();
    return school;
}

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("navbench-" + std::to_string(getpid()));
}

void BM_BakeCold(benchmark::State& state) {
    const NavGeometry school = game::LevelNavGeometry::From(School());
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

// What a scene load does: the level's geometry, its cache key, the file read,
// checked and handed to Detour.
void BM_LoadFromCache(benchmark::State& state) {
    const auto folder = BenchFolder();
    NavMesh::LoadOrBake(game::LevelNavGeometry::From(School()), NavSettings{}, folder);
    for (auto _ : state) {
        auto loaded = NavMesh::LoadOrBake(game::LevelNavGeometry::From(School()), NavSettings{}, folder);
        if (!loaded.fromCache) state.SkipWithError(loaded.cacheMiss.c_str());
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["file_kb"] = std::filesystem::file_size(NavMeshCache(folder).path()) / 1024.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadFromCache)->Unit(benchmark::kMillisecond);

// Routes between points drawn at random (fixed seed), so the figure is the
// average of what walkers ask for, from next door to across the school.
void RunRoutes(benchmark::State& state, const std::vector<Vector3>& points) {
    std::string error;
    auto mesh = NavMesh::Bake(game::LevelNavGeometry::From(School()), NavSettings{}, error);
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> pick(0, points.size() - 1);
    std::vector<std::pair<Vector3, Vector3>> pairs(256);
    for (auto& p : pairs) p = {points[pick(rng)], points[pick(rng)]};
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

// A patrolling walker's kind of route: between two nodes of the hallway graph.
void BM_RouteBetweenPatrolNodes(benchmark::State& state) {
    std::vector<Vector3> points;
    for (const auto& node : School().nodes) points.push_back(node.position);
    RunRoutes(state, points);
}
BENCHMARK(BM_RouteBetweenPatrolNodes)->Unit(benchmark::kMicrosecond);

// The head teacher's kind of route: from where something happened in one
// room, past the furniture, to another room.
void BM_RouteBetweenRooms(benchmark::State& state) {
    std::vector<Vector3> points;
    for (const auto& spot : School().notebooks) points.push_back(spot.position);
    for (const auto& spot : School().itemPlaceholders) points.push_back(spot.position);
    RunRoutes(state, points);
}
BENCHMARK(BM_RouteBetweenRooms)->Unit(benchmark::kMicrosecond);

// The route a patrolling walker asks for most: on to a neighbouring node.
void BM_RouteToNeighbourNode(benchmark::State& state) {
    std::string error;
    auto mesh = NavMesh::Bake(game::LevelNavGeometry::From(School()), NavSettings{}, error);
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (const auto& node : School().nodes)
        for (int n : node.neighbours) pairs.push_back({node.position, School().nodes[n].position});
    size_t i = 0, failures = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        NavPath path = mesh->FindPath(a, b);
        failures += !path.ok();
        benchmark::DoNotOptimize(path);
    }
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_RouteToNeighbourNode)->Unit(benchmark::kMicrosecond);

}  // namespace
