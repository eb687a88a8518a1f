/*
 * Flattens a baked mesh into one run of bytes and back, and keeps it in a single cache file under
 * a key. Write encodes the mesh and passes the bytes on; Read fetches the body for a key and
 * decodes it. Encode and Decode must handle the same fields in the same order and widths, because
 * the body carries no tags.
 */
#include "engine/nav/NavMeshCache.h"

#include <DetourNavMesh.h>

#include <cstring>
#include <span>

#include "engine/storage/CacheFile.h"
#include "engine/storage/Hash64.h"

namespace engine {
namespace {

// Bump when the body's layout or the way NavMeshBuilder bakes changes, so old
// files are rebuilt rather than misread.
constexpr uint32_t kFormatVersion = 2;

constexpr CacheFileKind kNavMeshCacheKind{
    {'S', 'H', 'N', 'A', 'V', 'M', 'S', 'H'},
    kFormatVersion,
    static_cast<uint32_t>(DT_NAVMESH_VERSION),
    "a navigation cache file",
    "other geometry or settings",
    // A school's mesh is a few megabytes; anything far bigger is not ours.
    256ull << 20,
};

class Writer {
  public:
    template <class T>
    void Put(const T& value) {
        // Copies the object's raw bytes in the machine's own byte order, so T has to be a plain
        // value without pointers or padding.
        const auto* p = reinterpret_cast<const uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void PutBlob(const std::vector<uint8_t>& blob) {
        Put(static_cast<uint32_t>(blob.size()));
        bytes.insert(bytes.end(), blob.begin(), blob.end());
    }
    std::vector<uint8_t> bytes;
};

class Reader {
  public:
    explicit Reader(std::span<const uint8_t> b) : bytes_(b) {}
    template <class T>
    bool Get(T& value) {
        // at_ never passes the end, so the subtraction cannot wrap. A short read leaves both value
        // and position untouched.
        if (bytes_.size() - at_ < sizeof(T)) return false;
        // Blobs can have any length, so a field after one may sit at an odd offset; memcpy needs
        // no alignment.
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool GetBlob(std::vector<uint8_t>& blob) {
        uint32_t size = 0;
        if (!Get(size) || bytes_.size() - at_ < size) return false;
        blob.assign(bytes_.begin() + at_, bytes_.begin() + at_ + size);
        at_ += size;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace

// The fixed fields take 28 bytes, then each tile adds a 4-byte size and its bytes: tiles of 100
// and 60 bytes give 28 + 104 + 64 = 196.
std::vector<uint8_t> NavMeshCache::Encode(const NavMeshData& data) {
    Writer w;
    for (float f : data.origin) w.Put(f);
    w.Put(data.tileSize);
    w.Put(static_cast<int32_t>(data.maxTiles));
    w.Put(static_cast<int32_t>(data.maxPolysPerTile));
    w.Put(static_cast<uint32_t>(data.tiles.size()));
    for (const auto& tile : data.tiles) w.PutBlob(tile);
    return std::move(w.bytes);
}

std::optional<NavMeshData> NavMeshCache::Decode(std::span<const uint8_t> payload) {
    Reader r(payload);
    NavMeshData data;
    int32_t maxTiles = 0, maxPolys = 0;
    uint32_t tileCount = 0;
    if (!r.Get(data.origin[0]) || !r.Get(data.origin[1]) || !r.Get(data.origin[2]) || !r.Get(data.tileSize) ||
        !r.Get(maxTiles) || !r.Get(maxPolys) || !r.Get(tileCount))
        return std::nullopt;
    data.maxTiles = maxTiles;
    data.maxPolysPerTile = maxPolys;
    // Must come before the resize, or a damaged count could ask for billions of tiles.
    if (tileCount > payload.size()) return std::nullopt;  // each tile takes at least its size field
    data.tiles.resize(tileCount);
    for (auto& tile : data.tiles)
        if (!r.GetBlob(tile)) return std::nullopt;
    if (!r.AtEnd()) return std::nullopt;
    return data;
}

NavMeshCache::NavMeshCache(std::filesystem::path folder)
    : file_(std::move(folder) / "navmesh.cache", kNavMeshCacheKind) {}

uint64_t NavMeshCache::Key(const NavGeometry& geometry, const NavSettings& settings) {
    // Each hash seeds the next, so the order of these steps is part of the key.
    uint64_t h = Hash64Of(geometry.vertices(), kHash64Seed);
    h = Hash64Of(geometry.indices(), h);
    h = Hash64Of(geometry.surfaces(), h);
    // Every field of NavSettings goes into the key, here or in ints below; one left out would let
    // a mesh baked with its old value be loaded.
    const float floats[] = {settings.cellSize,     settings.cellHeight,    settings.agentRadius,
                            settings.agentHeight,  settings.agentMaxClimb, settings.agentMaxSlopeDegrees,
                            settings.minRegionArea};
    h = Hash64Of(floats, h);
    const int32_t ints[] = {settings.tileCells, DT_NAVMESH_VERSION, static_cast<int32_t>(kFormatVersion)};
    return Hash64Of(ints, h);
}

std::optional<NavMeshData> NavMeshCache::Read(uint64_t key, std::string& why) const {
    const std::optional<std::vector<uint8_t>> body = file_.Read(key, why);
    if (!body) return std::nullopt;
    auto data = Decode(*body);
    if (!data) why = CacheFile::kDamaged;
    return data;
}

bool NavMeshCache::Write(uint64_t key, const NavMeshData& data, std::string& error) const {
    return file_.Write(key, Encode(data), error);
}

}  // namespace engine
