/*
 * Stores a baked LightVolume as a fixed header followed by the light bytes and then the lamp
 * bytes. Read goes from cheap checks to costly ones: length, magic and format, key, dimensions
 * against the file size, and last the checksum over the data. Whichever fails, it returns nothing
 * and puts the reason in `why`. Write builds the whole file in memory and hands it over in one
 * call, so both must agree on layout and hashing order.
 */
#include "app/render/LightVolumeCache.h"

#include <cstring>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

#include "engine/nav/NavHash.h"
#include "engine/storage/AtomicFile.h"

namespace app {

namespace {
constexpr char kMagic[8] = {'S', 'H', 'L', 'I', 'G', 'H', 'T', 'V'};
constexpr uint32_t kFormatVersion = 1;
// A school's light is a few megabytes; far bigger is not ours.
constexpr uint64_t kMaxCells = 64ull << 20;

// Copied to and from disk as raw memory, so the field order, types and byte order are the file
// format; a change to them calls for a new kFormatVersion.
struct FileHeader {
    char magic[8];
    uint32_t format;
    int32_t size[3];
    float origin[3];
    float cell[3];
    uint64_t key;
    uint64_t checksum;  // of everything after the header
};
}  // namespace

std::optional<LightVolume> LightVolumeCache::Read(uint64_t key, std::string& why) const {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path_, ec);
    if (ec) {
        why = "no cache file";
        return std::nullopt;
    }
    FileHeader header{};
    std::ifstream in(path_, std::ios::binary);
    if (bytes < sizeof header || !in.read(reinterpret_cast<char*>(&header), sizeof header)) {
        why = "cache file is too short";
        return std::nullopt;
    }
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormatVersion) {
        why = "not a light cache file of this version";
        return std::nullopt;
    }
    if (header.key != key) {
        why = "cache file is for another school";
        return std::nullopt;
    }
    LightVolume volume;
    volume.size = {header.size[0], header.size[1], header.size[2]};
    volume.origin = {header.origin[0], header.origin[1], header.origin[2]};
    volume.cell = {header.cell[0], header.cell[1], header.cell[2]};
    const bool sane =
        volume.size.x > 0 && volume.size.y > 0 && volume.size.z > 0 &&
        uint64_t(volume.size.x) * uint64_t(volume.size.y) * uint64_t(volume.size.z) <= kMaxCells;
    // Five bytes per cell, four of light and one of lamp: 10 cells need 50 bytes after the header.
    // Checked before the resizes, so a damaged size cannot ask for a huge allocation.
    if (!sane || bytes != sizeof header + volume.CellCount() * 5) {
        why = "cache file is damaged";
        return std::nullopt;
    }
    volume.light.resize(volume.CellCount() * 4);
    volume.lamp.resize(volume.CellCount());
    in.read(reinterpret_cast<char*>(volume.light.data()), std::streamsize(volume.light.size()));
    in.read(reinterpret_cast<char*>(volume.lamp.data()), std::streamsize(volume.lamp.size()));
    // A short read is caught first. The light's hash seeds the lamp's, in the same order as in
    // Write; swapping them in one place would turn every file into a miss.
    if (!in || engine::NavHashOf(volume.lamp, engine::NavHashOf(volume.light, engine::kNavHashSeed)) !=
                   header.checksum) {
        why = "cache file is damaged";
        return std::nullopt;
    }
    return volume;
}

bool LightVolumeCache::Write(uint64_t key, const LightVolume& volume, std::string& error) const {
    // Zeroed first, so no indeterminate bytes reach the file.
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormatVersion;
    for (int k = 0; k < 3; ++k) {
        header.size[k] = volume.size[k];
        header.origin[k] = volume.origin[k];
        header.cell[k] = volume.cell[k];
    }
    header.key = key;
    header.checksum = engine::NavHashOf(volume.lamp, engine::NavHashOf(volume.light, engine::kNavHashSeed));
    std::vector<uint8_t> file(sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    file.insert(file.end(), volume.light.begin(), volume.light.end());
    file.insert(file.end(), volume.lamp.begin(), volume.lamp.end());
    return engine::WriteFileAtomically(path_, file, error);
}

}  // namespace app
