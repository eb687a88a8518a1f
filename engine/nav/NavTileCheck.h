#pragma once
// Detour trusts tile bytes completely: a wrong count or index in them reads
// outside the tile, a polygon without its detail mesh or boundary edges sends
// a query through a null pointer, and bounds too wide for their quantisation
// overflow its integer boxes. Everything loaded from disk passes this check
// first.
#include <DetourNavMesh.h>

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Where each section of a tile whose counts fit its size lies, as Detour
// lays them out.
struct NavTileLayout {
    const dtMeshHeader* header = nullptr;
    const float* verts = nullptr;
    const dtPoly* polys = nullptr;
    const dtPolyDetail* details = nullptr;
    const float* detailVerts = nullptr;
    const uint8_t* detailTris = nullptr;  // four bytes each: three vertices and the edge flags
    const dtBVNode* nodes = nullptr;
};

// The layout of `bytes`, or a header-less layout with the reason in `why`
// when the bytes are no whole tile of this Detour version.
NavTileLayout LayOutNavTile(std::span<const uint8_t> bytes, std::string& why);

// True when the bytes are a whole tile of the current Detour format whose
// counts match its size, whose indices all stay inside it, and whose
// polygons, detail meshes, flags, bounds and quantisation are ones a bake
// makes.
bool IsSoundNavTile(std::span<const uint8_t> bytes, std::string& why);

}  // namespace engine
