// Physics queries against a school-sized world of about 2,000 static boxes:
// the player's short movement ray, a long line of sight, the push-out sphere
// overlap and a closest point; on the bare world, and through the scene's
// static queries, which first bring the world up to date with every transform.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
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
// Bits 8 and 9 give the mask 768, and since every block is on one of these two layers, the mask
// filters nothing out, the floor included.
constexpr uint32_t kObstacles = (1u << kWallLayer) | (1u << kFurnitureLayer);
// Queries cycle through this many samples drawn beforehand, so the cost of the random numbers,
// sines and cosines stays out of the timed loops.
constexpr size_t kSamples = 4096;

struct Block {
    Vector3 centre, size;
    int layer;
};

// Two rows and two columns of hallway leave 8 x 8 = 64 of the 100 cells as classrooms.
bool IsHallCell(int x, int z) {
    return x == 2 || x == 7 || z == 2 || z == 7;
}

void AddWall(std::vector<Block>& out, Vector3 from, bool alongX) {
    // Takes a stretch a to b along the wall and y0 to y1 in height, and turns it into a centre and
    // a full size, with the wall's thickness on the other horizontal axis.
    auto segment = [&](float a, float b, float y0, float y1) {
        const float mid = (a + b) / 2, len = b - a;
        const Vector3 c = alongX ? Vector3{from.x + mid, (y0 + y1) / 2, from.z}
                                 : Vector3{from.x, (y0 + y1) / 2, from.z + mid};
        const Vector3 s = alongX ? Vector3{len, y1 - y0, kWall} : Vector3{kWall, y1 - y0, len};
        out.push_back({c, s, kWallLayer});
    };
    const float d0 = kCell / 2 - kDoor / 2, d1 = kCell / 2 + kDoor / 2;
    segment(0, d0, 0, kWallHeight);
    segment(d1, kCell, 0, kWallHeight);
    segment(d0, d1, kDoorHeight, kWallHeight);
}

// The total is 2,005 blocks: 1 floor, 220 cell edges of 3 boxes each, and 64 classrooms with 20
// desks and one larger block each.
std::vector<Block> SchoolBlocks() {
    std::vector<Block> out;
    const float size = kCells * kCell;
    // The floor is 0.2 thick and centred at -0.1, so its top lies at height 0, where walls and
    // furniture start.
    out.push_back({{size / 2, -0.1f, size / 2}, {size, 0.2f, size}, kWallLayer});
    // Each grid point adds only the edges leading to larger x and z, so neighbouring cells share a
    // wall instead of doubling it. Both loops include kCells to close the far sides, and the two
    // conditions drop the edges that would stick out past them.
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            if (x < kCells) AddWall(out, {x * kCell, 0, z * kCell}, true);
            if (z < kCells) AddWall(out, {x * kCell, 0, z * kCell}, false);
        }
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            if (IsHallCell(x, z)) continue;
            const float x0 = x * kCell, z0 = z * kCell;
            // Desk centres run from 3.5 to 11.6 in x and 3.5 to 11.5 in z within the cell, which
            // leaves room for the larger block at z 13.2.
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 5; ++j)
                    out.push_back({{x0 + 3.5f + i * 2.7f, 0.4f, z0 + 3.5f + j * 2.0f},
                                   {1.2f, 0.8f, 0.7f},
                                   kFurnitureLayer});
            out.push_back({{x0 + kCell / 2, 0.45f, z0 + 13.2f}, {2.0f, 0.9f, 0.9f}, kFurnitureLayer});
        }
    return out;
}

// Standing points at chest height and horizontal unit directions.
struct Samples {
    // The fixed seed gives the bare world and the scene the same spots and directions, so their
    // figures can be compared. Furniture tops out at 0.9, below the spots' height of 1, so a level
    // ray passes over it and can only meet walls, while a sphere of radius 1 also reaches down to
    // the desks.
    std::vector<Vector3> spots, directions;
    Samples() {
        std::mt19937 rng(3);
        // The margin of 0.5 keeps spots inside the outer walls, between 0.5 and 149.5.
        std::uniform_real_distribution<float> along(0.5f, kCells * kCell - 0.5f), angle(0, 6.2831853f);
        for (size_t i = 0; i < kSamples; ++i) {
            spots.push_back({along(rng), 1.0f, along(rng)});
            const float a = angle(rng);
            directions.push_back({std::sin(a), 0, std::cos(a)});
        }
    }
};

struct WorldSchool {
    PhysicsWorld world;
    Samples samples;
    std::vector<ColliderId> ids;
    WorldSchool() {
        for (const Block& b : SchoolBlocks()) {
            ColliderDesc d;
            // The shape is given half the block's size, so a desk 1.2 wide passes 0.6; the scene
            // version hands BoxCollider the full size.
            d.shape = ColliderShape::Box(b.size / 2);
            d.position = b.centre;
            d.layer = b.layer;
            ids.push_back(world.AddCollider(d));
        }
        world.Step(0);  // settles the broadphase tree, as the first fixed step after loading does
    }
};

// Built on first use and then shared by the benchmarks on the bare world, which fetch it before
// their timed loops. It is never deleted, so no teardown runs at exit.
WorldSchool& TheWorld() {
    static WorldSchool* school = new WorldSchool;
    return *school;
}

// The same school as scene objects with box colliders under one root.
struct SceneSchool {
    // Declared first, so the engine exists before the constructor body creates objects.
    Engine engine;
    Samples samples;
    std::vector<Collider*> colliders;
    // Walls and furniture promise not to move, as the level builder marks them.
    void MarkStatic(bool isStatic) {
        for (Collider* c : colliders) c->SetStatic(isStatic);
    }
    SceneSchool() {
        GameObject* root = CreateGameObject("School");
        for (const Block& b : SchoolBlocks()) {
            GameObject* go = CreateGameObject("block", &root->transform());
            go->SetLayer(b.layer);
            go->transform().SetPosition(b.centre);
            colliders.push_back(go->AddComponent<BoxCollider>(b.size));
        }
        // Runs one frame here so that the first frame's work does not land in a timed query.
        engine.Tick(0.02f);
    }
};

SceneSchool& TheScene() {
    static SceneSchool* school = new SceneSchool;
    return *school;
}

void BM_RaycastMovementRay(benchmark::State& state) {
    WorldSchool& s = TheWorld();
    size_t i = 0, hits = 0;
    PhysicsHit hit;
    for (auto _ : state) {
        const size_t k = i++ % kSamples;
        hits += s.world.Raycast(s.samples.spots[k], s.samples.directions[k], 1.0f, kObstacles, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["colliders"] = static_cast<double>(s.world.colliderCount());
    // i has counted every query by now, so this is the share of rays that hit something within 1
    // unit.
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_RaycastMovementRay);

void BM_LinecastLineOfSight(benchmark::State& state) {
    WorldSchool& s = TheWorld();
    size_t i = 0, hits = 0;
    PhysicsHit hit;
    for (auto _ : state) {
        const size_t k = i++ % kSamples;
        // Joins each spot to the next, and the modulo pairs the last one, 4095, with spot 0.
        hits += s.world.Linecast(s.samples.spots[k], s.samples.spots[(k + 1) % kSamples], kObstacles, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_LinecastLineOfSight);

void BM_RaycastUnlimited(benchmark::State& state) {
    WorldSchool& s = TheWorld();
    size_t i = 0;
    PhysicsHit hit;
    for (auto _ : state) {
        const size_t k = i++ % kSamples;
        s.world.Raycast(s.samples.spots[k], s.samples.directions[k], std::numeric_limits<float>::infinity(),
                        kObstacles, hit);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastUnlimited);

void BM_RaycastAllLong(benchmark::State& state) {
    WorldSchool& s = TheWorld();
    size_t i = 0, hits = 0;
    // Kept outside the loop so that its storage can be reused from one query to the next.
    std::vector<PhysicsHit> all;
    for (auto _ : state) {
        const size_t k = i++ % kSamples;
        s.world.RaycastAll(s.samples.spots[k], s.samples.directions[k], 30.0f, kObstacles, all);
        hits += all.size();
    }
    state.counters["hits/query"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_RaycastAllLong);

void BM_OverlapSphere(benchmark::State& state) {
    WorldSchool& s = TheWorld();
    size_t i = 0, found = 0;
    std::vector<ColliderId> overlapping;
    for (auto _ : state) {
        const size_t k = i++ % kSamples;
        s.world.OverlapSphere(s.samples.spots[k], 1.0f, kObstacles, overlapping);
        found += overlapping.size();
        benchmark::DoNotOptimize(overlapping.data());
    }
    state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(i);
}
BENCHMARK(BM_OverlapSphere);

void BM_ClosestPoint(benchmark::State& state) {
    WorldSchool& s = TheWorld();
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ % kSamples;
        // The stride of 7 shares no factor with the 2,005 colliders, so the samples reach every
        // one of them; sample 300, for instance, asks collider 2100 % 2005 = 95.
        benchmark::DoNotOptimize(s.world.ClosestPoint(s.ids[(k * 7) % s.ids.size()], s.samples.spots[k]));
    }
}
BENCHMARK(BM_ClosestPoint);

void BM_StepWithoutTriggers(benchmark::State& state) {
    WorldSchool& s = TheWorld();
    for (auto _ : state) s.world.Step(0.02f);
}
BENCHMARK(BM_StepWithoutTriggers);

// Through the scene: the sweep over the transforms of colliders that may move
// comes first. Argument 1: the level marked static; 0: nothing marked.
void BM_SceneRaycastMovementRay(benchmark::State& state) {
    // The scene is shared and keeps its marking from the previous benchmark, so each run has to
    // set its own before timing.
    SceneSchool& s = TheScene();
    s.MarkStatic(state.range(0) == 1);
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const size_t k = i++ % kSamples;
        Physics::Raycast(s.samples.spots[k], s.samples.directions[k], hit, 1.0f,
                         static_cast<int>(kObstacles));
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_SceneRaycastMovementRay)->Arg(1)->Arg(0);

void BM_SceneOverlapSphere(benchmark::State& state) {
    SceneSchool& s = TheScene();
    s.MarkStatic(state.range(0) == 1);
    size_t i = 0;
    std::vector<Collider*> found;
    for (auto _ : state) {
        const size_t k = i++ % kSamples;
        Physics::OverlapSphereNonAlloc(s.samples.spots[k], 1.0f, found, static_cast<int>(kObstacles));
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SceneOverlapSphere)->Arg(1)->Arg(0);

void BM_SceneSyncTransforms(benchmark::State& state) {
    TheScene().MarkStatic(state.range(0) == 1);
    // No transform is changed between calls, so this times the sweep by itself, the part that the
    // two scene queries above also pay for.
    for (auto _ : state) Physics::SyncTransforms();
}
BENCHMARK(BM_SceneSyncTransforms)->Arg(1)->Arg(0);

}  // namespace
