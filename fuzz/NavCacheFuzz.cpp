// Feeds arbitrary bytes to the navigation cache's reader as the body of a
// file whose header and checksum hold, then hands whatever it takes to
// Detour and asks it for paths and points across the tiles' bounds: a tile
// that passes the checks must never send a query outside it.
#include <DetourNavMesh.h>

#include <cstdint>
#include <cstring>
#include <span>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "fuzz/FuzzSeeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::WriteSeedsIfAsked([](const std::filesystem::path& folder) {
        // A floor split by a wall with a doorway, one tile and two tiles wide.
        for (const float length : {20.f, 40.f}) {
            engine::NavGeometry level;
            level.AddFloor({length / 2, -0.1f, 5}, {length, 0.2f, 10});
            level.AddObstacle({10, 1.5f, 2}, {0.25f, 3, 4.2f});
            level.AddObstacle({10, 1.5f, 8}, {0.25f, 3, 4.2f});
            level.AddObstacle({length - 4, 0.5f, 5}, {1, 1, 1});
            std::string error;
            if (auto baked = engine::NavMeshBuilder::Build(level, engine::NavSettings{}, error))
                fuzzing::WriteSeed(folder / ("floor-" + std::to_string(int(length))),
                                   engine::NavMeshCache::Encode(*baked));
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto decoded = engine::NavMeshCache::Decode(std::span(data, size));
    if (!decoded) return 0;
    std::vector<engine::Vector3> probes;
    for (const auto& tile : decoded->tiles) {
        if (tile.size() < sizeof(dtMeshHeader)) continue;
        dtMeshHeader h;
        std::memcpy(&h, tile.data(), sizeof h);
        probes.push_back({h.bmin[0], h.bmin[1], h.bmin[2]});
        probes.push_back(
            {(h.bmin[0] + h.bmax[0]) / 2, (h.bmin[1] + h.bmax[1]) / 2, (h.bmin[2] + h.bmax[2]) / 2});
        probes.push_back({h.bmax[0], h.bmax[1], h.bmax[2]});
    }
    std::string error;
    const std::unique_ptr<engine::NavMesh> mesh = engine::NavMesh::FromData(std::move(*decoded), error);
    if (!mesh) return 0;
    for (size_t i = 0; i + 1 < probes.size() && i < 12; ++i) {
        mesh->FindPath(probes[i], probes[i + 1]);
        mesh->NearestPoint(probes[i]);
    }
    mesh->RandomPoint();
    return 0;
}
