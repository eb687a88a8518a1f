#pragma once
// A baked navigation mesh as plain bytes: the tile grid and one Detour tile
// blob per tile that has anything walkable. This is what the baker makes, what
// the cache file stores and what NavMesh loads.
#include <cstdint>
#include <vector>

namespace engine {

struct NavMeshData {
    float origin[3] = {0, 0, 0};
    float tileSize = 0;  // world units along x and z
    int maxTiles = 0;
    int maxPolysPerTile = 0;
    // Each tile's Detour blob; its grid cell is in the blob's own header.
    std::vector<std::vector<uint8_t>> tiles;
};

}  // namespace engine
