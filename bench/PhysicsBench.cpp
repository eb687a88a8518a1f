// Physics queries against a school-sized world of about 2,000 static boxes:
// the player's short movement ray, a long line of sight, the push-out sphere
// overlap and a closest point.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// A 150 x 150 unit school on a 10 x 10 grid of 15-unit cells: rows and
// columns 2 and 7 are hallways; every other cell is a classroom with rows of
// desks. Every cell edge is a wall with a doorway in its middle.
constexpr int kCells = 10;
constexpr float kCell = 15.0f;
constexpr float kWall = 0.25f, kWallHeight = 3.0f, kDoor = 1.6f, kDoorHeight = 2.3f;
constexpr int kWallLayer = 8, kFurnitureLayer = 9;

bool IsHallCell(int x, int z) {
    return x == 2 || x == 7 || z == 2 || z == 7;
}

void AddBox(PhysicsWorld& w, Vector3 centre, Vector3 size, int layer) {
    ColliderDesc d;
    d.shape = ColliderShape::Box(size / 2);
    d.position = centre;
    d.layer = layer;
    w.AddCollider(d);
}

void AddWall(PhysicsWorld& w, Vector3 from, bool alongX) {
    auto segment = [&](float a, float b, float y0, float y1) {
        const float mid = (a + b) / 2, len = b - a;
        const Vector3 c = alongX ? Vector3{from.x + mid, (y0 + y1) / 2, from.z}
                                 : Vector3{from.x, (y0 + y1) / 2, from.z + mid};
        const Vector3 s = alongX ? Vector3{len, y1 - y0, kWall} : Vector3{kWall, y1 - y0, len};
        AddBox(w, c, s, kWallLayer);
    };
    const float d0 = kCell / 2 - kDoor / 2, d1 = kCell / 2 + kDoor / 2;
    segment(0, d0, 0, kWallHeight);
    segment(d1, kCell, 0, kWallHeight);
    segment(d0, d1, kDoorHeight, kWallHeight);
}

struct School {
    PhysicsWorld world;
    std::vector<Vector3> spots;       // standing points, at chest height
    std::vector<Vector3> directions;  // horizontal, unit length
    std::vector<ColliderId> walls;
};

School& TheSchool() {
    static School* school = [] {
        auto* s = new School;
        PhysicsWorld& w = s->world;
        const float size = kCells * kCell;
        AddBox(w, {size / 2, -0.1f, size / 2}, {size, 0.2f, size}, kWallLayer);
        for (int z = 0; z <= kCells; ++z)
            for (int x = 0; x <= kCells; ++x) {
                if (x < kCells) AddWall(w, {x * kCell, 0, z * kCell}, true);
                if (z < kCells) AddWall(w, {x * kCell, 0, z * kCell}, false);
            }
        for (int z = 0; z < kCells; ++z)
            for (int x = 0; x < kCells; ++x) {
                if (IsHallCell(x, z)) continue;
                const float x0 = x * kCell, z0 = z * kCell;
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 5; ++j)
                        AddBox(w, {x0 + 3.5f + i * 2.7f, 0.4f, z0 + 3.5f + j * 2.0f}, {1.2f, 0.8f, 0.7f},
                               kFurnitureLayer);
                AddBox(w, {x0 + kCell / 2, 0.45f, z0 + 13.2f}, {2.0f, 0.9f, 0.9f}, kFurnitureLayer);
            }
        w.Step(0);  // settles the broadphase tree, as the first fixed step after loading does
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> along(0.5f, size - 0.5f), angle(0, 6.2831853f);
        for (int i = 0; i < 4096; ++i) {
            s->spots.push_back({along(rng), 1.0f, along(rng)});
            const float a = angle(rng);
            s->directions.push_back({std::sin(a), 0, std::cos(a)});
        }
        for (size_t i = 0; i < w.colliderCount(); i += 7)
            s->walls.push_back(ColliderId{static_cast<uint32_t>(i + 1), 1});
        return s;
    }();
    return *school;
}

constexpr uint32_t kObstacles = (1u << kWallLayer) | (1u << kFurnitureLayer);

void BM_RaycastMovementRay(benchmark::State& state) {
    School& s = TheSchool();
    size_t i = 0, hits = 0;
    PhysicsHit hit;
    for (auto _ : state) {
        const size_t k = i++ & 4095;
        hits += s.world.Raycast(s.spots[k], s.directions[k], 1.0f, kObstacles, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["colliders"] = static_cast<double>(s.world.colliderCount());
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_RaycastMovementRay);

void BM_RaycastLineOfSight(benchmark::State& state) {
    School& s = TheSchool();
    size_t i = 0, hits = 0;
    PhysicsHit hit;
    for (auto _ : state) {
        const size_t k = i++ & 4095;
        hits += s.world.Linecast(s.spots[k], s.spots[(k + 1) & 4095], kObstacles, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_RaycastLineOfSight);

void BM_RaycastUnlimited(benchmark::State& state) {
    School& s = TheSchool();
    size_t i = 0;
    PhysicsHit hit;
    for (auto _ : state) {
        const size_t k = i++ & 4095;
        s.world.Raycast(s.spots[k], s.directions[k], std::numeric_limits<float>::infinity(), kObstacles, hit);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastUnlimited);

void BM_OverlapSphere(benchmark::State& state) {
    School& s = TheSchool();
    size_t i = 0, found = 0;
    std::vector<ColliderId> overlapping;
    for (auto _ : state) {
        const size_t k = i++ & 4095;
        s.world.OverlapSphere(s.spots[k], 1.0f, kObstacles, overlapping);
        found += overlapping.size();
        benchmark::DoNotOptimize(overlapping.data());
    }
    state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(i);
}
BENCHMARK(BM_OverlapSphere);

void BM_ClosestPoint(benchmark::State& state) {
    School& s = TheSchool();
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ & 4095;
        benchmark::DoNotOptimize(s.world.ClosestPoint(s.walls[k % s.walls.size()], s.spots[k]));
    }
}
BENCHMARK(BM_ClosestPoint);

void BM_StepWithoutTriggers(benchmark::State& state) {
    School& s = TheSchool();
    for (auto _ : state) s.world.Step(0.02f);
}
BENCHMARK(BM_StepWithoutTriggers);

}  // namespace
