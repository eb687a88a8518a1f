// Feeds arbitrary bytes to the light cache's reader, as the body of a file
// whose header and checksum hold (what a damaged or crafted file that passes
// the checksum gives it) and as a whole file. Whatever it takes must be a
// grid the renderer can sample anywhere in the world with int cell indices,
// and must write back to the same bytes.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>

#include "app/render/LightVolume.h"
#include "app/render/LightVolumeCache.h"
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::WriteSeedsIfAsked([](const std::filesystem::path& folder) {
        // Two lit rooms split by a wall, as the game bakes a school.
        app::LightScene scene;
        scene.blockers.push_back({{10, 2, 5}, {0.2f, 2, 5}});
        scene.blockers.push_back({{10, -0.1f, 5}, {10, 0.1f, 5}});
        scene.lamps.push_back({{8, 2.5f, 5}, {1, 1, 1}, 2.5f});
        scene.lamps.push_back({{12, 2.5f, 5}, {0.5f, 0.5f, 0.5f}, 2});
        fuzzing::WriteSeed(folder / "two-rooms",
                           app::LightVolumeCache::Encode(app::BakeLightVolume(scene, 1)));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    std::string why;
    if (const auto volume = app::LightVolumeCache::Decode(bytes, why)) {
        if (volume->light.size() != volume->CellCount() * 4 || volume->lamp.size() != volume->CellCount())
            fuzzing::Broken("took a grid of another size");
        for (const float far : {-1e5f, 1e5f}) {
            const glm::vec3 cell = (glm::vec3(far) - volume->origin) / volume->cell;
            for (int k = 0; k < 3; ++k)
                if (!(std::fabs(cell[k]) < 2e9f))  // the sampler's int conversion
                    fuzzing::Broken("took a grid the sampler cannot index");
        }
        if (app::LightVolumeCache::Encode(*volume) != std::vector<uint8_t>(bytes.begin(), bytes.end()))
            fuzzing::Broken("a grid it took writes back to other bytes");
    }
    // The whole file's header, when the input starts as one does.
    if (size >= 8 && std::memcmp(data, "SHLIGHTV", 8) == 0) {
        fuzzing::WriteSeed(fuzzing::ScratchFolder() / "light.cache", bytes);
        app::LightVolumeCache(fuzzing::ScratchFolder()).Read(0, why);
    }
    return 0;
}
