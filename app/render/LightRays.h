#pragma once
// The rules every bake of the lamps' light follows: a lamp in range whose
// line to a point no static box blocks adds its falloff there, and the lamp
// that adds most is the point's main lamp (so a flicker can take its share
// out). The light volume and the lightmap both ask here, so the school is lit
// on the same terms wherever its light is kept.
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "app/render/LightVolume.h"

namespace app {

// The light that reaches one point, in the stored form: rgb light /
// kLightScale and the main lamp's share, each a byte, and the main lamp.
struct PointLight {
    uint8_t rgba[4] = {0, 0, 0, 0};
    uint8_t lamp = LightVolume::kNoLamp;
};

class LightRays {
  public:
    // Keeps a reference to `scene`, which must outlive it.
    explicit LightRays(const LightScene& scene);

    // Scratch for one thread's questions, so boxes in several grid cells are
    // tested once per line.
    struct Scratch {
        std::vector<uint32_t> seen;
        uint32_t stamp = 0;
    };
    Scratch NewScratch() const { return {std::vector<uint32_t>(blockers_.size(), 0), 0}; }

    // The light at `p`; with a `facing` other than zero, a lamp behind the
    // plane through `p` that faces that way gives nothing.
    PointLight At(glm::vec3 p, glm::vec3 facing, Scratch& scratch) const;
    // Whether `p` lies inside a static box.
    bool Inside(glm::vec3 p) const;
    // Whether one static box holds every point (a box is convex, so it holds
    // all that lies between them).
    bool OneBoxHolds(std::span<const glm::vec3> points) const;

  private:
    static glm::vec3 Reach(const LightBlocker& b);
    static bool Crosses(const LightBlocker& box, glm::vec3 a, glm::vec3 b);
    bool NearBox(uint32_t box, glm::vec3 p) const;
    bool Blocked(glm::vec3 a, glm::vec3 b, Scratch& scratch) const;
    const std::vector<uint32_t>& CellOf(glm::vec3 p) const;
    int Col(float x) const;
    int Row(float z) const;
    int LampBin(float v, float from, int count) const;

    const LightScene& scene_;
    const std::vector<LightBlocker>& blockers_;
    // Each box's world-aligned bounds, grown past its slack, so the turned
    // tests run only for the few boxes a point comes near.
    struct Bounds {
        glm::vec3 lo, hi;
    };
    std::vector<Bounds> bounds_;
    // Static boxes binned on a flat grid over the school.
    glm::vec2 origin_{0};
    int cols_ = 0, rows_ = 0;
    std::vector<std::vector<uint32_t>> cells_;
    // Lamps binned by their reach, so a point looks only at lamps that can touch it.
    glm::vec2 lampOrigin_{0};
    float reach_ = 1;
    int lampCols_ = 1, lampRows_ = 1;
    std::vector<std::vector<uint32_t>> lampBins_;
};

}  // namespace app
