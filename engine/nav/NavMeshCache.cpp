/*
 * Stores a baked mesh as a fixed header followed by a payload, and turns it back into a mesh only
 * after a row of checks. Write encodes the payload first, since the header needs its size and
 * hash, then passes both on as one buffer. Read tests size, magic, versions, key, payload size and
 * checksum, in that order, before it decodes anything. EncodePayload and DecodePayload must agree
 * on field order and widths, because nothing in the bytes names the fields.
 */
#include "engine/nav/NavMeshCache.h"

#include <DetourNavMesh.h>

#include <cstring>
#include <fstream>
#include <span>
#include <system_error>

#include "engine/nav/NavHash.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'S', 'H', 'N', 'A', 'V', 'M', 'S', 'H'};
// Bump when the file layout or the way NavMeshBuilder bakes changes, so old
// files are rebuilt rather than misread.
constexpr uint32_t kFormatVersion = 1;
// A school's mesh is a few megabytes; anything far bigger is not ours.
constexpr uint64_t kMaxFileBytes = 256ull << 20;

// Copied to and from the file as raw memory, so the field order and widths are the layout: 8 + 4 +
// 4 + 8 + 8 + 8 = 40 bytes, with no gaps under the usual alignment.
struct FileHeader {
    char magic[8];
    uint32_t format;
    uint32_t detourVersion;
    uint64_t key;
    uint64_t payloadSize;
    uint64_t checksum;
};

class Writer {
  public:
    // Copies the object's own bytes, so T must be trivially copyable and its size becomes part of
    // the format. That is why callers cast counts to fixed-width types.
    template <class T>
    void Put(const T& value) {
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
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool GetBlob(std::vector<uint8_t>& blob) {
        uint32_t size = 0;
        // Compares with what is left rather than adding to at_, which never passes the end, so
        // nothing can wrap. A size field of 100 with 60 bytes left fails before blob is touched.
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

std::vector<uint8_t> EncodePayload(const NavMeshData& data) {
    Writer w;
    for (float f : data.origin) w.Put(f);
    w.Put(data.tileSize);
    w.Put(static_cast<int32_t>(data.maxTiles));
    w.Put(static_cast<int32_t>(data.maxPolysPerTile));
    w.Put(static_cast<uint32_t>(data.tiles.size()));
    for (const auto& tile : data.tiles) w.PutBlob(tile);
    // A member of a local is not moved implicitly; without std::move the whole payload would be
    // copied.
    return std::move(w.bytes);
}

std::optional<NavMeshData> DecodePayload(std::span<const uint8_t> payload) {
    Reader r(payload);
    NavMeshData data;
    int32_t maxTiles = 0, maxPolys = 0;
    uint32_t tileCount = 0;
    if (!r.Get(data.origin[0]) || !r.Get(data.origin[1]) || !r.Get(data.origin[2]) || !r.Get(data.tileSize) ||
        !r.Get(maxTiles) || !r.Get(maxPolys) || !r.Get(tileCount))
        return std::nullopt;
    data.maxTiles = maxTiles;
    data.maxPolysPerTile = maxPolys;
    // Must come before the resize, or a count of 4 billion in a small payload would ask for a huge
    // allocation.
    if (tileCount > payload.size()) return std::nullopt;  // each tile takes at least its size field
    data.tiles.resize(tileCount);
    for (auto& tile : data.tiles)
        if (!r.GetBlob(tile)) return std::nullopt;
    if (!r.AtEnd()) return std::nullopt;
    return data;
}

}  // namespace

NavMeshCache::NavMeshCache(std::filesystem::path folder) : path_(std::move(folder) / "navmesh.cache") {}

// Chains the hashes, each seeded with the one before, so the order of the calls is part of the
// key. Settings are listed by hand: a new NavSettings field that affects the bake must be added
// here, or a stale mesh would still match.
uint64_t NavMeshCache::Key(const NavGeometry& geometry, const NavSettings& settings) {
    uint64_t h = NavHashOf(geometry.vertices(), kNavHashSeed);
    h = NavHashOf(geometry.indices(), h);
    h = NavHashOf(geometry.surfaces(), h);
    const float floats[] = {settings.cellSize,     settings.cellHeight,    settings.agentRadius,
                            settings.agentHeight,  settings.agentMaxClimb, settings.agentMaxSlopeDegrees,
                            settings.minRegionArea};
    h = NavHashOf(floats, h);
    const int32_t ints[] = {settings.tileCells, DT_NAVMESH_VERSION, static_cast<int32_t>(kFormatVersion)};
    return NavHashOf(ints, h);
}

std::optional<NavMeshData> NavMeshCache::Read(uint64_t key, std::string& why) const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    if (ec) {
        why = "no cache file";
        return std::nullopt;
    }
    // The lower bound also protects the header copy and the payload length subtraction further
    // down.
    if (size < sizeof(FileHeader) || size > kMaxFileBytes) {
        why = "cache file has an impossible size";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size);
    std::ifstream in(path_, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        why = "cache file could not be read";
        return std::nullopt;
    }
    FileHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::span<const uint8_t> payload(bytes.data() + sizeof header, bytes.size() - sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) {
        why = "not a navigation cache file";
        return std::nullopt;
    }
    // Tested before the key, which mixes in the same two versions; the other order would report a
    // version change as other geometry.
    if (header.format != kFormatVersion ||
        header.detourVersion != static_cast<uint32_t>(DT_NAVMESH_VERSION)) {
        why = "cache file is of another version";
        return std::nullopt;
    }
    if (header.key != key) {
        why = "cache file is for other geometry or settings";
        return std::nullopt;
    }
    // The cheap size test comes first, so a payload of the wrong length is refused without hashing
    // it.
    if (header.payloadSize != payload.size() || NavHash(payload) != header.checksum) {
        why = "cache file is damaged";
        return std::nullopt;
    }
    auto data = DecodePayload(payload);
    if (!data) why = "cache file is damaged";
    return data;
}

bool NavMeshCache::Write(uint64_t key, const NavMeshData& data, std::string& error) const {
    const std::vector<uint8_t> payload = EncodePayload(data);
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormatVersion;
    header.detourVersion = DT_NAVMESH_VERSION;
    header.key = key;
    header.payloadSize = payload.size();
    header.checksum = NavHash(payload);

    std::vector<uint8_t> file(sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    file.insert(file.end(), payload.begin(), payload.end());
    return WriteFileAtomically(path_, file, error);
}

}  // namespace engine
