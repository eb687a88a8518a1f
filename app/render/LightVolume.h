#pragma once
// The lamps' light through the static school, baked once: a grid of cells
// over the school, each holding the light that reaches it past the walls and
// furniture in the way, and which lamp gives most of it (so a lamp that
// flickers takes its share away without a new bake). Every world pixel, every
// figure and every moving box reads its light here: one texture fetch.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace app {

// A box that blocks light: centre, half extents, turn.
struct LightBlocker {
    glm::vec3 centre{0}, half{0};
    glm::quat rotation{1, 0, 0, 0};
};

struct LightLamp {
    glm::vec3 position{0};
    glm::vec3 colour{0};  // colour times intensity
    float range = 0;
};

// What a bake reads; its key says whether a cached bake still fits.
struct LightScene {
    std::vector<LightBlocker> blockers;
    std::vector<LightLamp> lamps;
    uint64_t Key() const;
};

struct LightVolume {
    // Stored light is scaled down so two lamps overlapping still fit a byte.
    static constexpr float kLightScale = 2.f;
    static constexpr uint8_t kNoLamp = 255;  // no lamp reaches the cell, or one past the 255th
    // Cell sizes: light changes slowly with height.
    static constexpr float kCellAcross = 0.5f, kCellUp = 1.f;

    glm::ivec3 size{0};   // cells along x, y, z
    glm::vec3 origin{0};  // the corner of cell (0, 0, 0)
    glm::vec3 cell{kCellAcross, kCellUp, kCellAcross};
    std::vector<uint8_t> light;  // per cell rgba: rgb light / kLightScale, a the main lamp's share
    std::vector<uint8_t> lamp;   // per cell: index of the lamp that gives most of it

    size_t CellCount() const { return size_t(size.x) * size_t(size.y) * size_t(size.z); }
    size_t Index(int x, int y, int z) const {
        return (size_t(z) * size_t(size.y) + size_t(y)) * size_t(size.x) + size_t(x);
    }
    // The light at a cell's centre, unscaled.
    glm::vec3 LightAt(int x, int y, int z) const;
};

// Bakes `scene` on `threads` threads (at least one).
LightVolume BakeLightVolume(const LightScene& scene, int threads);

}  // namespace app
