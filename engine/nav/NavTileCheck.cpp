/*
 * Checks a Detour tile blob before its contents are used as indices. The order matters: the header
 * must fit and be aligned before it is read, its counts must be in range before the block sizes
 * are computed, and the total must equal the blob's length before pointers to the blocks are
 * followed. Only then are the vertices, polygons, detail meshes and bounding volume nodes walked.
 * The first failed test ends the check with its reason in `why`.
 */
#include "engine/nav/NavTileCheck.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Rounds up to a multiple of 4, as Detour does for each block of a tile: 13 becomes 16, while 12
// stays 12.
int64_t Align4(int64_t n) {
    return (n + 3) & ~int64_t{3};
}

bool Fail(std::string& why, const char* reason) {
    why = reason;
    return false;
}

}  // namespace

bool IsSoundNavTile(std::span<const uint8_t> bytes, std::string& why) {
    if (bytes.size() < sizeof(dtMeshHeader)) return Fail(why, "tile shorter than its header");
    // Tiles are handed to Detour in place, so they must already sit on a
    // float boundary; the blobs are held in vectors, which guarantees it.
    if (reinterpret_cast<uintptr_t>(bytes.data()) % alignof(dtMeshHeader) != 0)
        return Fail(why, "tile bytes are misaligned");
    const auto* h = reinterpret_cast<const dtMeshHeader*>(bytes.data());
    if (h->magic != DT_NAVMESH_MAGIC || h->version != DT_NAVMESH_VERSION)
        return Fail(why, "not a Detour tile of this version");
    // One detail mesh per polygon is required because the loop below uses the same index for both.
    // Off-mesh connections must be absent, so the size sum has no term for them.
    if (h->polyCount <= 0 || h->vertCount <= 0 || h->maxLinkCount <= 0 ||
        h->detailMeshCount != h->polyCount || h->detailVertCount < 0 || h->detailTriCount < 0 ||
        h->bvNodeCount < 0 || h->offMeshConCount != 0)
        return Fail(why, "tile counts out of range");
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(h->bmin[k]) || !std::isfinite(h->bmax[k]))
            return Fail(why, "tile bounds not finite");

    // Summed in 64 bits, since the counts come from the blob: 400,000,000 vertices take 4.8
    // billion bytes, which 32 bits would wrap to about 505 million.
    const int64_t size = Align4(sizeof(dtMeshHeader)) + Align4(int64_t{12} * h->vertCount) +
                         Align4(int64_t{sizeof(dtPoly)} * h->polyCount) +
                         Align4(int64_t{sizeof(dtLink)} * h->maxLinkCount) +
                         Align4(int64_t{sizeof(dtPolyDetail)} * h->detailMeshCount) +
                         Align4(int64_t{12} * h->detailVertCount) + Align4(int64_t{4} * h->detailTriCount) +
                         Align4(int64_t{sizeof(dtBVNode)} * h->bvNodeCount);
    if (size != static_cast<int64_t>(bytes.size())) return Fail(why, "tile size does not match its counts");

    // Steps through the blocks in the order of the sum above. Links are skipped without a pointer,
    // as nothing below reads them.
    const uint8_t* p = bytes.data() + Align4(sizeof(dtMeshHeader));
    const auto* verts = reinterpret_cast<const float*>(p);
    p += Align4(int64_t{12} * h->vertCount);
    const auto* polys = reinterpret_cast<const dtPoly*>(p);
    p += Align4(int64_t{sizeof(dtPoly)} * h->polyCount);
    p += Align4(int64_t{sizeof(dtLink)} * h->maxLinkCount);
    const auto* details = reinterpret_cast<const dtPolyDetail*>(p);
    p += Align4(int64_t{sizeof(dtPolyDetail)} * h->detailMeshCount);
    const auto* detailVerts = reinterpret_cast<const float*>(p);
    p += Align4(int64_t{12} * h->detailVertCount);
    const auto* detailTris = p;
    p += Align4(int64_t{4} * h->detailTriCount);
    const auto* nodes = reinterpret_cast<const dtBVNode*>(p);

    for (int i = 0; i < 3 * h->vertCount; ++i)
        if (!std::isfinite(verts[i])) return Fail(why, "tile vertex not finite");
    for (int i = 0; i < 3 * h->detailVertCount; ++i)
        if (!std::isfinite(detailVerts[i])) return Fail(why, "tile detail vertex not finite");
    for (int i = 0; i < h->polyCount; ++i) {
        const dtPoly& poly = polys[i];
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON ||
            poly.getType() != DT_POLYTYPE_GROUND)
            return Fail(why, "tile polygon malformed");
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= h->vertCount) return Fail(why, "tile polygon vertex out of range");
            // Detour stores a neighbour as its index plus one, with 0 for none. With 10 polygons,
            // 1 to 10 mean polygons 0 to 9, so the test is > and not >=. Edges flagged DT_EXT_LINK
            // border another tile and hold no local index.
            const unsigned nei = poly.neis[j];
            if (!(nei & DT_EXT_LINK) && nei > static_cast<unsigned>(h->polyCount))
                return Fail(why, "tile polygon neighbour out of range");
        }
        const dtPolyDetail& d = details[i];
        // Widened to 64 bits so that a huge base plus its count cannot wrap back into range.
        if (int64_t{d.vertBase} + d.vertCount > h->detailVertCount ||
            int64_t{d.triBase} + d.triCount > h->detailTriCount)
            return Fail(why, "tile detail mesh out of range");
        // A corner index counts through the polygon's own vertices first, then its extra detail
        // vertices: with 5 and 2 of them, 0 to 6 are valid. The fourth byte of each triangle holds
        // flags, not an index.
        for (int t = 0; t < d.triCount; ++t) {
            const uint8_t* tri = detailTris + (int64_t{d.triBase} + t) * 4;
            for (int k = 0; k < 3; ++k)
                if (tri[k] >= poly.vertCount + d.vertCount)
                    return Fail(why, "tile detail triangle out of range");
        }
    }
    // A value of zero or more is a polygon index; a negative one is how far to skip ahead when the
    // node's box is missed.
    for (int i = 0; i < h->bvNodeCount; ++i)
        if (nodes[i].i >= h->polyCount || nodes[i].i < -h->bvNodeCount)
            return Fail(why, "tile bounding volume out of range");
    if (!std::isfinite(h->bvQuantFactor)) return Fail(why, "tile quantisation not finite");
    return true;
}

}  // namespace engine
