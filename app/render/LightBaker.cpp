// Bakes the lamps' light into a LightVolume: every cell gets the light the
// lamps give its centre (LightRays). Cells inside solid boxes take their open
// neighbours' light, so filtering next to a wall never darkens its face.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "app/render/LightRays.h"
#include "app/render/LightVolume.h"
#include "engine/core/Workers.h"
#include "engine/storage/Hash64.h"

namespace app {

namespace {
// Bump when the bake's rules change, so cached bakes are made again.
constexpr uint32_t kBakeVersion = 1;
glm::ivec3 CellsOver(glm::vec3 lo, glm::vec3 hi, glm::vec3 cell) {
    return glm::max(glm::ivec3(1), glm::ivec3(glm::ceil((hi - lo) / cell)));
}

// A dark volume over everything the lamps can reach, from the floor to just
// above the lamps; there must be a lamp.
LightVolume DarkVolumeOver(const LightScene& scene) {
    LightVolume volume;
    glm::vec3 lo(1e9f), hi(-1e9f);
    float top = -1e9f;
    for (const LightLamp& l : scene.lamps) {
        lo = glm::min(lo, l.position - glm::vec3(l.range));
        hi = glm::max(hi, l.position + glm::vec3(l.range));
        top = std::max(top, l.position.y);
    }
    if (!scene.blockers.empty()) {
        float floor = 1e9f;
        for (const LightBlocker& b : scene.blockers) floor = std::min(floor, b.centre.y - b.half.y);
        lo.y = std::max(lo.y, floor);
    }
    hi.y = std::min(hi.y, top + volume.cell.y);
    volume.origin = lo;
    volume.size = CellsOver(lo, hi, volume.cell);
    volume.light.assign(volume.CellCount() * 4, 0);
    volume.lamp.assign(volume.CellCount(), LightVolume::kNoLamp);
    return volume;
}

// Gives every open cell the light at its centre, rows of cells shared out
// among `threads`; the cells inside solid boxes are marked instead.
std::vector<uint8_t> LightOpenCells(const LightScene& scene, int threads, LightVolume& volume) {
    std::vector<uint8_t> solid(volume.CellCount(), 0);
    const LightRays rays(scene);
    std::atomic<int> nextRow{0};
    auto work = [&] {
        LightRays::Scratch scratch = rays.NewScratch();
        for (int z = nextRow++; z < volume.size.z; z = nextRow++)
            for (int y = 0; y < volume.size.y; ++y)
                for (int x = 0; x < volume.size.x; ++x) {
                    const glm::vec3 p = volume.origin + (glm::vec3(x, y, z) + 0.5f) * volume.cell;
                    const size_t cell = volume.Index(x, y, z);
                    if (rays.Inside(p)) {
                        solid[cell] = 1;
                        continue;
                    }
                    const PointLight light = rays.At(p, glm::vec3(0), scratch);
                    std::copy(light.rgba, light.rgba + 4, &volume.light[cell * 4]);
                    volume.lamp[cell] = light.lamp;
                }
    };
    engine::RunOnWorkers(std::max(1, threads), work);
    return solid;
}

// Writes to `out` the mean light of the open neighbours of the solid cell at
// `at`, and to `lamp` the lamp of the first of them; nothing when it has none.
void MeanOfOpenNeighbours(const LightVolume& volume, const std::vector<uint8_t>& solid, glm::ivec3 at,
                          uint8_t* out, uint8_t& lamp) {
    static const glm::ivec3 steps[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    int sum[4] = {0, 0, 0, 0}, count = 0;
    for (glm::ivec3 s : steps) {
        const glm::ivec3 n = at + s;
        if (glm::any(glm::lessThan(n, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(n, volume.size)))
            continue;
        const size_t other = volume.Index(n.x, n.y, n.z);
        if (solid[other]) continue;
        for (int k = 0; k < 4; ++k) sum[k] += volume.light[other * 4 + size_t(k)];
        if (count == 0) lamp = volume.lamp[other];
        ++count;
    }
    if (count == 0) return;
    for (int k = 0; k < 4; ++k) out[k] = uint8_t(sum[k] / count);
}

// Solid cells borrow from their open neighbours.
void FillSolidCells(const std::vector<uint8_t>& solid, LightVolume& volume) {
    std::vector<uint8_t> filled = volume.light;
    for (int z = 0; z < volume.size.z; ++z)
        for (int y = 0; y < volume.size.y; ++y)
            for (int x = 0; x < volume.size.x; ++x) {
                const size_t cell = volume.Index(x, y, z);
                if (solid[cell])
                    MeanOfOpenNeighbours(volume, solid, {x, y, z}, &filled[cell * 4], volume.lamp[cell]);
            }
    volume.light = std::move(filled);
}
}  // namespace

uint64_t LightScene::Key() const {
    uint64_t h = engine::Hash64Of(blockers, engine::kHash64Seed);
    h = engine::Hash64Of(lamps, h);
    const uint32_t version[] = {kBakeVersion, uint32_t(blockers.size()), uint32_t(lamps.size())};
    return engine::Hash64Of(version, h);
}

glm::vec3 LightVolume::LightAt(int x, int y, int z) const {
    const uint8_t* c = &light[Index(x, y, z) * 4];
    // Undoes the scaling of the bake: byte 255 reads as 2.0 and 128 as about 1.0.
    return glm::vec3(c[0], c[1], c[2]) / 255.f * kLightScale;
}

LightVolume BakeLightVolume(const LightScene& scene, int threads) {
    if (scene.lamps.empty()) return {};
    LightVolume volume = DarkVolumeOver(scene);
    const std::vector<uint8_t> solid = LightOpenCells(scene, threads, volume);
    FillSolidCells(solid, volume);
    return volume;
}

}  // namespace app
