// Feeds arbitrary bytes to the lightmap cache's reader as the body of a file
// whose header and checksum hold (random bytes would only ever fail the
// checksum). Whatever it makes of them, it never reads past the body, and a
// lightmap it accepts has exactly the layout's texels and names only the
// school's lamps.
#include <cstdint>
#include <span>
#include <string>

#include "app/render/LightmapCache.h"
#include "engine/core/Log.h"
#include "engine/storage/CacheFile.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The layout the seed corpus was written for: 8 x 4 texels of a quarter unit, three lamps.
constexpr int kWidth = 8, kHeight = 4;
constexpr size_t kLamps = 3;
constexpr uint64_t kKey = 1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::LightmapCache cache(fuzzing::ScratchFolder());
    // The cache's own header and checksum around the fuzzed body, written as
    // any cache file is written.
    const engine::CacheFileKind& kind = cache.kind();
    std::string error;
    if (!engine::CacheFile(cache.path(), kind).Write(kKey, std::span(data, size), error))
        fuzzing::Broken("the cache file could not be written", error);
    app::Lightmap map;
    map.width = kWidth;
    map.height = kHeight;
    std::string why;
    if (!cache.Read(kKey, kLamps, map, why)) return 0;
    if (map.light.size() != map.TexelCount() * 4 || map.lamp.size() != map.TexelCount())
        fuzzing::Broken("accepted a lightmap of another size");
    for (uint8_t lamp : map.lamp)
        if (lamp != app::LightVolume::kNoLamp && lamp >= kLamps)
            fuzzing::Broken("accepted a lamp the school lacks");
    return 0;
}
