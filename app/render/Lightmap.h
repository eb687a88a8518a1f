#pragma once
// The static school's baked light as one 2D atlas: every face gets its own
// rectangle of light texels, baked on the light volume's terms (LightRays),
// so a face needs no vertices inside it to show the shadows of the furniture
// and walls in the lamps' way, and a wall or floor is a single quad.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "app/render/LightVolume.h"

namespace app {

// A face as the lightmap sees it: the rectangle from `corner` along the edges
// `u` and `v`, turned to `normal`. An emissive face (a lamp, a sign) is drawn
// at full colour and gets no bake. A small face (a desk's leg, a book) gets
// one texel, the light at its middle, read the same all over it.
struct LightmapFace {
    glm::vec3 corner{0}, u{0}, v{0}, normal{0};
    bool emissive = false;
    bool small = false;
};

// Where a face's texels lie in the atlas, gutter excluded. A single texel
// has no gutter: it is only ever read at its centre.
struct LightmapRect {
    int x = 0, y = 0, w = 0, h = 0;
    int Gutter() const;
};

struct Lightmap {
    // The widest and tallest atlas any phone that runs OpenGL ES 3.0 takes.
    static constexpr int kMaxSide = 2048;
    // World units per texel when the school fits; coarser when it does not.
    static constexpr float kTexel = 0.35f;

    int width = 0, height = 0;
    float texel = kTexel;
    std::vector<LightmapRect> rects;  // one per face, in the faces' order
    std::vector<uint8_t> light;       // per texel rgba: rgb light / kLightScale, a the main lamp's share
    std::vector<uint8_t> lamp;        // per texel: the main lamp's index

    size_t TexelCount() const { return size_t(width) * size_t(height); }
    // The atlas coordinates of the point at (`s`, `t`) in [0, 1] of face
    // `face`: the rectangle's corner texels' centres lie on the face's corners.
    glm::vec2 Uv(size_t face, float s, float t) const;
};

// Lays out one rectangle per face (the light is not baked yet); the texel
// grows until the school fits kMaxSide.
Lightmap LayOutLightmap(std::span<const LightmapFace> faces);
// Bakes the light into a laid-out `map` on `threads` threads (at least one).
void BakeLightmap(const LightScene& scene, std::span<const LightmapFace> faces, Lightmap& map, int threads);
// What a cached lightmap must have been made from.
uint64_t LightmapKey(const LightScene& scene, std::span<const LightmapFace> faces);

}  // namespace app
