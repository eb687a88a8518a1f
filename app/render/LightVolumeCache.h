#pragma once
// The baked light on disk, so a start loads it instead of baking it again;
// its key is the lit scene's.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/render/LightVolume.h"
#include "engine/storage/CacheFile.h"

namespace app {

class LightVolumeCache {
  public:
    explicit LightVolumeCache(const std::filesystem::path& folder);
    std::optional<LightVolume> Read(uint64_t key, std::string& why) const;
    // Replaces the file atomically; on failure the old file stays as it was.
    bool Write(uint64_t key, const LightVolume& volume, std::string& error) const;
    const std::filesystem::path& path() const { return file_.path(); }

    // The body of the file (what follows the checked header) and back; a
    // body no bake makes is a miss with the reason in `why`.
    static std::optional<LightVolume> Decode(std::span<const uint8_t> body, std::string& why);
    static std::vector<uint8_t> Encode(const LightVolume& volume);

  private:
    engine::CacheFile file_;
};

}  // namespace app
