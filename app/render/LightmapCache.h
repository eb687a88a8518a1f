#pragma once
// The baked lightmap on disk, so a start loads it instead of baking it again;
// its key is the lit scene's and the faces'.
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/render/Lightmap.h"
#include "engine/storage/CacheFile.h"

namespace app {

class LightmapCache {
  public:
    explicit LightmapCache(const std::filesystem::path& folder);
    // Fills the light of the laid-out `map` from the file made for `key`;
    // false, with the reason, for a file that is missing, stale, or holds
    // anything a bake of that layout with `lampCount` lamps cannot make.
    bool Read(uint64_t key, size_t lampCount, Lightmap& map, std::string& why) const;
    // Replaces the file atomically; on failure the old file stays as it was.
    bool Write(uint64_t key, const Lightmap& map, std::string& error) const;
    const std::filesystem::path& path() const { return file_.path(); }
    // What kind of cache file it is, for tools that write one around a body.
    static const engine::CacheFileKind& kind();

  private:
    engine::CacheFile file_;
};

}  // namespace app
