// Feeds arbitrary bytes to the lightmap cache's reader as the body of a file
// whose header and checksum hold (random bytes would only ever fail the
// checksum). Whatever it makes of them, it never reads past the body, and a
// lightmap it accepts has exactly the layout's texels and names only the
// school's lamps.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "app/render/LightmapCache.h"
#include "engine/core/Log.h"
#include "engine/storage/CacheFile.h"

namespace {

// The layout the seed corpus was written for: 8 x 4 texels of a quarter unit, three lamps.
constexpr int kWidth = 8, kHeight = 4;
constexpr size_t kLamps = 3;
constexpr uint64_t kKey = 1;
std::filesystem::path folder;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::error_code ec;
    const auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
    folder = base / ("lightmap-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::LightmapCache cache(folder);
    // The cache's own header and checksum around the fuzzed body, written as
    // any cache file is written.
    const engine::CacheFileKind& kind = cache.kind();
    std::string error;
    if (!engine::CacheFile(cache.path(), kind).Write(kKey, std::span(data, size), error))
        Broken(error.c_str());
    app::Lightmap map;
    map.width = kWidth;
    map.height = kHeight;
    std::string why;
    if (!cache.Read(kKey, kLamps, map, why)) return 0;
    if (map.light.size() != map.TexelCount() * 4 || map.lamp.size() != map.TexelCount())
        Broken("accepted a lightmap of another size");
    for (uint8_t lamp : map.lamp)
        if (lamp != app::LightVolume::kNoLamp && lamp >= kLamps) Broken("accepted a lamp the school lacks");
    return 0;
}
