/*
 * Decides whether raw bytes can be handed to Detour as a navigation tile. LayOutNavTile proves
 * that the header's counts add up to the exact byte size and only then derives the section
 * pointers. IsSoundNavTile starts from that layout, because its later checks index through those
 * pointers, and goes on to the bounds, vertices, polygons with their detail meshes, link count and
 * bounding volume nodes. The first failed check ends the work and leaves its reason in why.
 */
#include "engine/nav/NavTileCheck.h"

#include <cmath>

#include "engine/nav/NavPolyFlags.h"
#include "engine/storage/CacheFile.h"

namespace engine {
namespace {

// Farther from the origin than any school reaches.
constexpr float kMaxCoordinate = 1e6f;
// Detour quantises a tile's bounding boxes to unsigned shorts.
constexpr float kMaxQuantised = 65535.f;
// The flags a bake puts on a polygon.
constexpr uint16_t kBakedPolyFlags = kNavPolyWalk;
// An external link names the side of the tile it leaves by, 0 to 7.
constexpr unsigned kLinkSides = 8;

// Detour pads each section to four bytes: 13 becomes 16, and 16 stays 16.
int64_t Align4(int64_t n) {
    return (n + 3) & ~int64_t{3};
}

bool Fail(std::string& why, const char* reason) {
    why = reason;
    return false;
}

bool IsBakedPolygon(const dtMeshHeader& h, const dtPoly& poly, std::string& why) {
    // Comes first because vertCount bounds the loop below; a larger one would run past the
    // polygon's fixed arrays.
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON || poly.getType() != DT_POLYTYPE_GROUND)
        return Fail(why, "tile polygon malformed");
    if ((poly.flags & ~kBakedPolyFlags) != 0) return Fail(why, "tile polygon flags unknown");
    for (int j = 0; j < poly.vertCount; ++j) {
        if (poly.verts[j] >= h.vertCount) return Fail(why, "tile polygon vertex out of range");
        // Without the external bit, 0 means no neighbour and n means polygon n - 1, so with 10
        // polygons the value 10 is still valid. With the bit, the rest is the side: 0x8003 leaves
        // by side 3.
        const unsigned nei = poly.neis[j];
        if (nei & DT_EXT_LINK) {
            if ((nei & ~DT_EXT_LINK) >= kLinkSides) return Fail(why, "tile polygon link side out of range");
        } else if (nei > static_cast<unsigned>(h.polyCount)) {
            return Fail(why, "tile polygon neighbour out of range");
        }
    }
    return true;
}

// A query inside a polygon walks its detail triangles, and one on its edge
// walks the triangles' boundary edges; Detour assumes both exist.
bool IsBakedDetail(const NavTileLayout& tile, int polyIndex, std::string& why) {
    const dtMeshHeader& h = *tile.header;
    const dtPoly& poly = tile.polys[polyIndex];
    const dtPolyDetail& d = tile.details[polyIndex];
    // Widened to 64 bits, since a base near the 32-bit limit plus its count would wrap to a small
    // number and pass.
    if (int64_t{d.vertBase} + d.vertCount > h.detailVertCount ||
        int64_t{d.triBase} + d.triCount > h.detailTriCount)
        return Fail(why, "tile detail mesh out of range");
    if (d.triCount == 0) return Fail(why, "tile polygon has no detail triangles");
    bool boundary = false;
    for (int t = 0; t < d.triCount; ++t) {
        const uint8_t* tri = tile.detailTris + (int64_t{d.triBase} + t) * 4;
        for (int k = 0; k < 3; ++k) {
            // Indices below poly.vertCount mean the polygon's own corners, the rest its extra
            // detail vertices. Five corners and three extras allow 0 to 7.
            if (tri[k] >= poly.vertCount + d.vertCount) return Fail(why, "tile detail triangle out of range");
            // The fourth byte holds two bits per edge: 0x10 marks only edge 2 as boundary.
            boundary = boundary || (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY);
        }
    }
    if (!boundary) return Fail(why, "tile polygon has no boundary edges");
    return true;
}

bool IsBakedBox(const dtMeshHeader& h, std::string& why) {
    if (!AllFiniteWithin(h.bmin, kMaxCoordinate) || !AllFiniteWithin(h.bmax, kMaxCoordinate))
        return Fail(why, "tile bounds off the world");
    for (int k = 0; k < 3; ++k)
        if (!(h.bmin[k] <= h.bmax[k])) return Fail(why, "tile bounds inside out");
    // Written as a negated comparison so that NaN fails too. The factor turns world units into
    // quantised steps: an extent of 25.6 at factor 5 takes 128 of the 65535 available.
    if (!(h.bvQuantFactor > 0) || !AllFiniteWithin({&h.bvQuantFactor, 1}, kMaxQuantised))
        return Fail(why, "tile quantisation out of range");
    for (int k = 0; k < 3; ++k)
        if (!((h.bmax[k] - h.bmin[k]) * h.bvQuantFactor <= kMaxQuantised))
            return Fail(why, "tile bounds too wide for their quantisation");
    return true;
}

}  // namespace

NavTileLayout LayOutNavTile(std::span<const uint8_t> bytes, std::string& why) {
    NavTileLayout tile;
    const auto refuse = [&](const char* reason) {
        why = reason;
        return NavTileLayout{};
    };
    if (bytes.size() < sizeof(dtMeshHeader)) return refuse("tile shorter than its header");
    // Tiles are handed to Detour in place, so they must already sit on a
    // float boundary; the blobs are held in vectors, which guarantees it.
    if (reinterpret_cast<uintptr_t>(bytes.data()) % alignof(dtMeshHeader) != 0)
        return refuse("tile bytes are misaligned");
    const auto* h = reinterpret_cast<const dtMeshHeader*>(bytes.data());
    if (h->magic != DT_NAVMESH_MAGIC || h->version != DT_NAVMESH_VERSION)
        return refuse("not a Detour tile of this version");
    // One detail mesh per polygon lets later checks use the same index for both. Zero detail
    // vertices are fine, as triangles can use the polygon's corners alone.
    if (h->polyCount <= 0 || h->vertCount <= 0 || h->detailMeshCount != h->polyCount ||
        h->detailVertCount < 0 || h->detailTriCount < 0 || h->bvNodeCount < 0 || h->offMeshConCount != 0)
        return refuse("tile counts out of range");
    // Summed in 64 bits so that huge counts cannot overflow into a matching size.
    const int64_t size = Align4(sizeof(dtMeshHeader)) + Align4(int64_t{12} * h->vertCount) +
                         Align4(int64_t{sizeof(dtPoly)} * h->polyCount) +
                         Align4(int64_t{sizeof(dtLink)} * h->maxLinkCount) +
                         Align4(int64_t{sizeof(dtPolyDetail)} * h->detailMeshCount) +
                         Align4(int64_t{12} * h->detailVertCount) + Align4(int64_t{4} * h->detailTriCount) +
                         Align4(int64_t{sizeof(dtBVNode)} * h->bvNodeCount);
    // A negative link count could cancel out another section's excess and still give the right
    // sum, so it is refused separately.
    if (h->maxLinkCount < 0 || size != static_cast<int64_t>(bytes.size()))
        return refuse("tile size does not match its counts");

    const uint8_t* p = bytes.data() + Align4(sizeof(dtMeshHeader));
    tile.verts = reinterpret_cast<const float*>(p);
    p += Align4(int64_t{12} * h->vertCount);
    tile.polys = reinterpret_cast<const dtPoly*>(p);
    p += Align4(int64_t{sizeof(dtPoly)} * h->polyCount);
    // Detour builds the links itself when it adds the tile, so their space is only stepped over.
    p += Align4(int64_t{sizeof(dtLink)} * h->maxLinkCount);
    tile.details = reinterpret_cast<const dtPolyDetail*>(p);
    p += Align4(int64_t{sizeof(dtPolyDetail)} * h->detailMeshCount);
    tile.detailVerts = reinterpret_cast<const float*>(p);
    p += Align4(int64_t{12} * h->detailVertCount);
    tile.detailTris = p;
    p += Align4(int64_t{4} * h->detailTriCount);
    tile.nodes = reinterpret_cast<const dtBVNode*>(p);
    tile.header = h;
    return tile;
}

bool IsSoundNavTile(std::span<const uint8_t> bytes, std::string& why) {
    const NavTileLayout tile = LayOutNavTile(bytes, why);
    if (!tile.header) return false;
    const dtMeshHeader& h = *tile.header;
    if (!IsBakedBox(h, why)) return false;
    if (!AllFiniteWithin({tile.verts, size_t(3) * size_t(h.vertCount)}, kMaxCoordinate))
        return Fail(why, "tile vertex off the world");
    if (!AllFiniteWithin({tile.detailVerts, size_t(3) * size_t(h.detailVertCount)}, kMaxCoordinate))
        return Fail(why, "tile detail vertex off the world");
    // Two four-sided polygons make 8 edges, so the link count must lie between 8 and 24.
    int64_t edges = 0;
    for (int i = 0; i < h.polyCount; ++i) {
        if (!IsBakedPolygon(h, tile.polys[i], why) || !IsBakedDetail(tile, i, why)) return false;
        edges += tile.polys[i].vertCount;
    }
    // Detour links every polygon edge, and each side of a portal once more.
    if (h.maxLinkCount < edges || h.maxLinkCount > 3 * edges)
        return Fail(why, "tile link count out of range");
    for (int i = 0; i < h.bvNodeCount; ++i) {
        // Node 4 holding -6 skips to 4 + 6 = 10, which is allowed in a tree of 10 nodes because it
        // lands exactly on the end.
        const int index = tile.nodes[i].i;
        // A leaf names its polygon; an inner node how far to skip, within the tree.
        if (index >= h.polyCount || (index < 0 && int64_t{i} - index > h.bvNodeCount))
            return Fail(why, "tile bounding volume out of range");
    }
    return true;
}

}  // namespace engine
