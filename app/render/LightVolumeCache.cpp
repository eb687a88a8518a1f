#include "app/render/LightVolumeCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace app {

namespace {
// 2: the grid's shape moved into the checked body.
constexpr engine::CacheFileKind kLightCacheKind{
    {'S', 'H', 'L', 'I', 'G', 'H', 'T', 'V'},
    2,
    0,
    "a light cache file",
    "another school",
    // A school's light is a few megabytes; far bigger is not ours.
    (64ull << 20) * 5 + 64,
};
constexpr uint64_t kMaxCells = 64ull << 20;
// Farther from the school's origin than any school reaches: beyond it the
// light's cell lookups would leave the range of an int.
constexpr float kMaxOrigin = 1e6f;

struct Grid {
    int32_t size[3];
    float origin[3];
    float cell[3];
};

// Whether a grid read from disk is one a bake can make: a cell count that
// never wraps and matches the cells that follow, the bake's own cell size,
// and an origin in the world.
bool IsBakedGrid(const Grid& grid, size_t cellBytes) {
    const std::optional<uint64_t> cells =
        engine::CountWithin({grid.size[0], grid.size[1], grid.size[2]}, kMaxCells);
    const LightVolume baked;
    return cells && *cells * 5 == cellBytes && grid.cell[0] == baked.cell.x && grid.cell[1] == baked.cell.y &&
           grid.cell[2] == baked.cell.z && engine::AllFiniteWithin(grid.origin, kMaxOrigin);
}
}  // namespace

LightVolumeCache::LightVolumeCache(const std::filesystem::path& folder)
    : file_(folder / "light.cache", kLightCacheKind) {}

std::optional<LightVolume> LightVolumeCache::Read(uint64_t key, std::string& why) const {
    const std::optional<std::vector<uint8_t>> body = file_.Read(key, why);
    return body ? Decode(*body, why) : std::nullopt;
}

bool LightVolumeCache::Write(uint64_t key, const LightVolume& volume, std::string& error) const {
    return file_.Write(key, Encode(volume), error);
}

std::optional<LightVolume> LightVolumeCache::Decode(std::span<const uint8_t> body, std::string& why) {
    Grid grid{};
    if (body.size() < sizeof grid) {
        why = engine::CacheFile::kDamaged;
        return std::nullopt;
    }
    std::memcpy(&grid, body.data(), sizeof grid);
    if (!IsBakedGrid(grid, body.size() - sizeof grid)) {
        why = engine::CacheFile::kDamaged;
        return std::nullopt;
    }
    LightVolume volume;
    volume.size = {grid.size[0], grid.size[1], grid.size[2]};
    volume.origin = {grid.origin[0], grid.origin[1], grid.origin[2]};
    volume.cell = {grid.cell[0], grid.cell[1], grid.cell[2]};
    const uint8_t* cells = body.data() + sizeof grid;
    volume.light.assign(cells, cells + volume.CellCount() * 4);
    volume.lamp.assign(cells + volume.CellCount() * 4, body.data() + body.size());
    return volume;
}

std::vector<uint8_t> LightVolumeCache::Encode(const LightVolume& volume) {
    Grid grid{};
    for (int k = 0; k < 3; ++k) {
        grid.size[k] = volume.size[k];
        grid.origin[k] = volume.origin[k];
        grid.cell[k] = volume.cell[k];
    }
    std::vector<uint8_t> body(sizeof grid + volume.light.size() + volume.lamp.size());
    std::memcpy(body.data(), &grid, sizeof grid);
    std::copy(volume.light.begin(), volume.light.end(), body.begin() + sizeof grid);
    std::copy(volume.lamp.begin(), volume.lamp.end(),
              body.begin() + std::ptrdiff_t(sizeof grid + volume.light.size()));
    return body;
}

}  // namespace app
