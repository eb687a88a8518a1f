#pragma once
// The baked navigation mesh on disk, so a scene loads it instead of baking it
// again; its key is a hash of the geometry and the bake settings.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavSettings.h"
#include "engine/storage/CacheFile.h"

namespace engine {

class NavMeshCache {
  public:
    explicit NavMeshCache(std::filesystem::path folder);

    static uint64_t Key(const NavGeometry& geometry, const NavSettings& settings);

    // The cached mesh for `key`, or empty with the reason in `why` (no file,
    // another key or version, damaged).
    std::optional<NavMeshData> Read(uint64_t key, std::string& why) const;
    // Replaces the file atomically; on failure the old file stays as it was.
    bool Write(uint64_t key, const NavMeshData& data, std::string& error) const;

    const std::filesystem::path& path() const { return file_.path(); }

    // The body of the file (what follows the checked header) and back. A body
    // that decodes still has to pass NavMesh::FromData's checks of its tiles.
    static std::optional<NavMeshData> Decode(std::span<const uint8_t> body);
    static std::vector<uint8_t> Encode(const NavMeshData& data);

  private:
    CacheFile file_;
};

}  // namespace engine
