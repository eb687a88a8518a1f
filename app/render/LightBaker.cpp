// Bakes the lamps' light into a LightVolume: for every cell, every lamp in
// range whose line to the cell no static box blocks adds its falloff. Cells
// inside solid boxes take their open neighbours' light, so filtering next to
// a wall never darkens its face.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/render/LightVolume.h"
#include "engine/core/Workers.h"
#include "engine/storage/Hash64.h"

namespace app {

namespace {
// Bump when the bake's rules change, so cached bakes are made again.
constexpr uint32_t kBakeVersion = 1;
constexpr float kBlockerGrid = 4.f;  // world units per cell of the blocker lookup
// The lamp's own falloff, the same curve the shaders used to compute per pixel.
float Falloff(float distance, float range) {
    const float f = std::clamp(1.f - distance / range, 0.f, 1.f);
    return f * f;
}

// Static boxes binned on a flat grid over the school, for line-of-sight tests.
class BlockerGrid {
  public:
    explicit BlockerGrid(const std::vector<LightBlocker>& blockers) : blockers_(blockers) {
        if (blockers.empty()) return;
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const LightBlocker& b : blockers) {
            const glm::vec3 r = Reach(b);
            lo = glm::min(lo, b.centre - r);
            hi = glm::max(hi, b.centre + r);
        }
        origin_ = {lo.x, lo.z};
        cols_ = std::max(1, int(std::ceil((hi.x - lo.x) / kBlockerGrid)));
        rows_ = std::max(1, int(std::ceil((hi.z - lo.z) / kBlockerGrid)));
        cells_.resize(size_t(cols_) * size_t(rows_));
        for (size_t i = 0; i < blockers.size(); ++i) {
            const glm::vec3 r = Reach(blockers[i]);
            const glm::vec3 a = blockers[i].centre - r, b = blockers[i].centre + r;
            for (int z = Row(a.z); z <= Row(b.z); ++z)
                for (int x = Col(a.x); x <= Col(b.x); ++x)
                    cells_[size_t(z) * size_t(cols_) + size_t(x)].push_back(uint32_t(i));
        }
    }
    bool Inside(glm::vec3 p) const {
        if (cells_.empty()) return false;
        for (uint32_t i : cells_[size_t(Row(p.z)) * size_t(cols_) + size_t(Col(p.x))]) {
            const LightBlocker& b = blockers_[i];
            const glm::vec3 local = glm::inverse(b.rotation) * (p - b.centre);
            if (glm::all(glm::lessThan(glm::abs(local), b.half))) return true;
        }
        return false;
    }
    // Whether any box crosses the segment from `a` to `b`. `seen` is the
    // caller's scratch (one stamp per box), so boxes in several cells are
    // tested once.
    bool Blocked(glm::vec3 a, glm::vec3 b, std::vector<uint32_t>& seen, uint32_t& stamp) const {
        if (cells_.empty()) return false;
        ++stamp;
        const int x0 = Col(std::min(a.x, b.x)), x1 = Col(std::max(a.x, b.x));
        const int z0 = Row(std::min(a.z, b.z)), z1 = Row(std::max(a.z, b.z));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                for (uint32_t i : cells_[size_t(z) * size_t(cols_) + size_t(x)]) {
                    if (seen[i] == stamp) continue;
                    seen[i] = stamp;
                    if (Crosses(blockers_[i], a, b)) return true;
                }
        return false;
    }
    size_t count() const { return blockers_.size(); }

  private:
    static glm::vec3 Reach(const LightBlocker& b) {
        // The world-aligned half size of a turned box.
        const glm::mat3 m = glm::mat3_cast(b.rotation);
        return glm::abs(m[0]) * b.half.x + glm::abs(m[1]) * b.half.y + glm::abs(m[2]) * b.half.z;
    }
    static bool Crosses(const LightBlocker& box, glm::vec3 a, glm::vec3 b) {
        const glm::quat inv = glm::inverse(box.rotation);
        const glm::vec3 p = inv * (a - box.centre), d = inv * (b - a);
        float t0 = 0, t1 = 1;
        for (int k = 0; k < 3; ++k) {
            if (std::abs(d[k]) < 1e-7f) {
                if (std::abs(p[k]) > box.half[k]) return false;
                continue;
            }
            float ta = (-box.half[k] - p[k]) / d[k], tb = (box.half[k] - p[k]) / d[k];
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1) return false;
        }
        return true;
    }
    int Col(float x) const { return std::clamp(int((x - origin_.x) / kBlockerGrid), 0, cols_ - 1); }
    int Row(float z) const { return std::clamp(int((z - origin_.y) / kBlockerGrid), 0, rows_ - 1); }

    const std::vector<LightBlocker>& blockers_;
    glm::vec2 origin_{0};
    int cols_ = 0, rows_ = 0;
    std::vector<std::vector<uint32_t>> cells_;
};

glm::ivec3 CellsOver(glm::vec3 lo, glm::vec3 hi, glm::vec3 cell) {
    return glm::max(glm::ivec3(1), glm::ivec3(glm::ceil((hi - lo) / cell)));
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
    return glm::vec3(c[0], c[1], c[2]) / 255.f * kLightScale;
}

LightVolume BakeLightVolume(const LightScene& scene, int threads) {
    LightVolume volume;
    // Over everything the lamps can reach, from the floor to just above the lamps.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const LightLamp& l : scene.lamps) {
        lo = glm::min(lo, l.position - glm::vec3(l.range));
        hi = glm::max(hi, l.position + glm::vec3(l.range));
    }
    if (scene.lamps.empty()) return volume;
    float floor = 1e9f;
    for (const LightBlocker& b : scene.blockers) floor = std::min(floor, b.centre.y - b.half.y);
    lo.y = std::max(lo.y, scene.blockers.empty() ? lo.y : floor);
    float top = -1e9f;
    for (const LightLamp& l : scene.lamps) top = std::max(top, l.position.y);
    hi.y = std::min(hi.y, top + volume.cell.y);
    volume.origin = lo;
    volume.size = CellsOver(lo, hi, volume.cell);
    volume.light.assign(volume.CellCount() * 4, 0);
    volume.lamp.assign(volume.CellCount(), LightVolume::kNoLamp);
    std::vector<uint8_t> solid(volume.CellCount(), 0);

    const BlockerGrid blockers(scene.blockers);
    // Lamps binned by their reach, so each cell looks only at lamps that can touch it.
    float reach = 0;
    for (const LightLamp& l : scene.lamps) reach = std::max(reach, l.range);
    const int lampCols = std::max(1, int(std::ceil((hi.x - lo.x) / reach)));
    const int lampRows = std::max(1, int(std::ceil((hi.z - lo.z) / reach)));
    std::vector<std::vector<uint32_t>> lampBins(size_t(lampCols) * size_t(lampRows));
    auto binOf = [&](float v, float from, int count) {
        return std::clamp(int((v - from) / reach), 0, count - 1);
    };
    for (size_t i = 0; i < scene.lamps.size(); ++i)
        lampBins[size_t(binOf(scene.lamps[i].position.z, lo.z, lampRows)) * size_t(lampCols) +
                 size_t(binOf(scene.lamps[i].position.x, lo.x, lampCols))]
            .push_back(uint32_t(i));

    std::atomic<int> nextRow{0};
    auto work = [&] {
        std::vector<uint32_t> seen(blockers.count(), 0);
        uint32_t stamp = 0;
        for (int z = nextRow++; z < volume.size.z; z = nextRow++)
            for (int y = 0; y < volume.size.y; ++y)
                for (int x = 0; x < volume.size.x; ++x) {
                    const glm::vec3 p = volume.origin + (glm::vec3(x, y, z) + 0.5f) * volume.cell;
                    const size_t cell = volume.Index(x, y, z);
                    if (blockers.Inside(p)) {
                        solid[cell] = 1;
                        continue;
                    }
                    glm::vec3 sum(0);
                    float best = 0;
                    uint32_t bestLamp = LightVolume::kNoLamp;
                    const int bx = binOf(p.x, lo.x, lampCols), bz = binOf(p.z, lo.z, lampRows);
                    for (int j = std::max(0, bz - 1); j <= std::min(lampRows - 1, bz + 1); ++j)
                        for (int i = std::max(0, bx - 1); i <= std::min(lampCols - 1, bx + 1); ++i)
                            for (uint32_t l : lampBins[size_t(j) * size_t(lampCols) + size_t(i)]) {
                                const LightLamp& lamp = scene.lamps[l];
                                const float fall = Falloff(glm::distance(p, lamp.position), lamp.range);
                                if (fall <= 1e-4f || blockers.Blocked(p, lamp.position, seen, stamp))
                                    continue;
                                const glm::vec3 add = lamp.colour * fall;
                                sum += add;
                                const float strength = add.x + add.y + add.z;
                                if (strength > best) {
                                    best = strength;
                                    bestLamp = l;
                                }
                            }
                    const glm::vec3 stored =
                        glm::clamp(sum / LightVolume::kLightScale, 0.f, 1.f) * 255.f + 0.5f;
                    const float total = sum.x + sum.y + sum.z;
                    uint8_t* out = &volume.light[cell * 4];
                    out[0] = uint8_t(stored.x);
                    out[1] = uint8_t(stored.y);
                    out[2] = uint8_t(stored.z);
                    out[3] = uint8_t(total > 0 ? best / total * 255.f + 0.5f : 0);
                    volume.lamp[cell] =
                        bestLamp < LightVolume::kNoLamp ? uint8_t(bestLamp) : LightVolume::kNoLamp;
                }
    };
    engine::RunOnWorkers(std::max(1, threads), work);

    // Solid cells borrow from their open neighbours.
    const glm::ivec3 steps[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<uint8_t> filled = volume.light;
    for (int z = 0; z < volume.size.z; ++z)
        for (int y = 0; y < volume.size.y; ++y)
            for (int x = 0; x < volume.size.x; ++x) {
                const size_t cell = volume.Index(x, y, z);
                if (!solid[cell]) continue;
                int sum[4] = {0, 0, 0, 0}, count = 0;
                for (glm::ivec3 s : steps) {
                    const glm::ivec3 n = glm::ivec3(x, y, z) + s;
                    if (glm::any(glm::lessThan(n, glm::ivec3(0))) ||
                        glm::any(glm::greaterThanEqual(n, volume.size)))
                        continue;
                    const size_t other = volume.Index(n.x, n.y, n.z);
                    if (solid[other]) continue;
                    for (int k = 0; k < 4; ++k) sum[k] += volume.light[other * 4 + size_t(k)];
                    if (count == 0) volume.lamp[cell] = volume.lamp[other];
                    ++count;
                }
                if (count == 0) continue;
                for (int k = 0; k < 4; ++k) filled[cell * 4 + size_t(k)] = uint8_t(sum[k] / count);
            }
    volume.light = std::move(filled);
    return volume;
}

}  // namespace app
