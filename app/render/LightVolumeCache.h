#pragma once
// The baked light on disk, so a start loads it instead of baking it again.
// The file carries the scene's key, the format version and a checksum; a file
// that does not match in every one of them is a miss (the light is baked
// again and the file replaced), never an error.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/render/LightVolume.h"

namespace app {

class LightVolumeCache {
  public:
    explicit LightVolumeCache(const std::filesystem::path& folder) : path_(folder / "light.cache") {}
    std::optional<LightVolume> Read(uint64_t key, std::string& why) const;
    // Replaces the file atomically; on failure the old file stays as it was.
    bool Write(uint64_t key, const LightVolume& volume, std::string& error) const;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace app
