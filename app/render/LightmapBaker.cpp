// Lays out and bakes the lightmap: each face's rectangle on a shelf of the
// atlas with a one-texel gutter (a copy of its edge, so filtering never reads
// a neighbour's light; a small face's single texel, read only at its centre,
// needs none), then every texel lit by LightRays. Texels that lie
// inside another box (where a face meets a wall) take their open neighbours'
// light, so a face's edge never darkens where it touches another.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/geometric.hpp>
#include <numeric>
#include <optional>

#include "app/render/LightRays.h"
#include "app/render/Lightmap.h"
#include "engine/core/Workers.h"
#include "engine/storage/Hash64.h"

namespace app {

namespace {
// Bump when the layout or the bake's rules change, so cached lightmaps are made again.
constexpr uint32_t kLightmapVersion = 3;
// How far off its face, and in from its edges, a texel's light is found.
constexpr float kLift = 0.02f;
constexpr int kGutter = 1;
constexpr int kFillPasses = 4;

int TexelsAlong(float length, float texel) {
    return std::clamp(int(std::ceil(length / texel)) + 1, 2, Lightmap::kMaxSide - 2 * kGutter);
}

// Shelves the rectangles into `side` x `side`; false when they do not fit.
bool Shelve(Lightmap& map, int side) {
    std::vector<size_t> order(map.rects.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return map.rects[a].h != map.rects[b].h ? map.rects[a].h > map.rects[b].h
                                                : map.rects[a].w > map.rects[b].w;
    });
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        LightmapRect& r = map.rects[i];
        const int w = r.w + 2 * r.Gutter(), h = r.h + 2 * r.Gutter();
        if (x + w > side) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (w > side || y + h > Lightmap::kMaxSide) return false;
        r.x = x + r.Gutter();
        r.y = y + r.Gutter();
        x += w;
        shelf = std::max(shelf, h);
    }
    map.width = side;
    map.height = std::max(4, (y + shelf + 3) / 4 * 4);
    return true;
}

// Texels inside a box take the mean of their open neighbours, a few passes
// deep; `solid` marks them and is cleared as they are filled.
void FillSolid(Lightmap& map, const LightmapRect& r, std::vector<uint8_t>& solid) {
    auto at = [&](int i, int j) { return size_t(r.y + j) * size_t(map.width) + size_t(r.x + i); };
    for (int pass = 0; pass < kFillPasses; ++pass) {
        std::vector<size_t> filled;
        for (int j = 0; j < r.h; ++j)
            for (int i = 0; i < r.w; ++i) {
                if (!solid[at(i, j)]) continue;
                int sum[4] = {0, 0, 0, 0}, count = 0;
                for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int ni = i + di, nj = j + dj;
                    if (ni < 0 || nj < 0 || ni >= r.w || nj >= r.h || solid[at(ni, nj)]) continue;
                    for (int k = 0; k < 4; ++k) sum[k] += map.light[at(ni, nj) * 4 + size_t(k)];
                    if (count++ == 0) map.lamp[at(i, j)] = map.lamp[at(ni, nj)];
                }
                if (count == 0) continue;
                for (int k = 0; k < 4; ++k) map.light[at(i, j) * 4 + size_t(k)] = uint8_t(sum[k] / count);
                filled.push_back(at(i, j));
            }
        if (filled.empty()) return;
        for (size_t t : filled) solid[t] = 0;
    }
}

// The gutter around a rectangle repeats its edge texels.
void FillGutter(Lightmap& map, const LightmapRect& r) {
    const int gutter = r.Gutter();
    auto copy = [&](int fromX, int fromY, int toX, int toY) {
        const size_t from = size_t(fromY) * size_t(map.width) + size_t(fromX),
                     to = size_t(toY) * size_t(map.width) + size_t(toX);
        std::copy_n(&map.light[from * 4], 4, &map.light[to * 4]);
        map.lamp[to] = map.lamp[from];
    };
    for (int j = -gutter; j < r.h + gutter; ++j)
        for (int i = -gutter; i < r.w + gutter; ++i) {
            if (i >= 0 && j >= 0 && i < r.w && j < r.h) continue;
            copy(r.x + std::clamp(i, 0, r.w - 1), r.y + std::clamp(j, 0, r.h - 1), r.x + i, r.y + j);
        }
}
// Where a small face's light is found: its middle, or where that lies inside
// another box, the first of its corners (drawn in a little) that does not.
std::optional<glm::vec3> OpenPointOf(const LightmapFace& face, const LightRays& rays, glm::vec2 inset) {
    const glm::vec2 spots[] = {
        {0.5f, 0.5f}, inset, {1 - inset.x, inset.y}, {inset.x, 1 - inset.y}, 1.f - inset};
    for (glm::vec2 st : spots) {
        const glm::vec3 p = face.corner + face.u * st.x + face.v * st.y + face.normal * kLift;
        if (!rays.Inside(p)) return p;
    }
    return std::nullopt;
}
}  // namespace

int LightmapRect::Gutter() const {
    return w == 1 && h == 1 ? 0 : kGutter;
}

glm::vec2 Lightmap::Uv(size_t face, float s, float t) const {
    const LightmapRect& r = rects[face];
    return {(float(r.x) + 0.5f + s * float(r.w - 1)) / float(width),
            (float(r.y) + 0.5f + t * float(r.h - 1)) / float(height)};
}

Lightmap LayOutLightmap(std::span<const LightmapFace> faces) {
    Lightmap map;
    for (float texel = Lightmap::kTexel;; texel *= 1.25f) {
        map.texel = texel;
        map.rects.assign(faces.size(), {});
        double area = 0;
        for (size_t i = 0; i < faces.size(); ++i) {
            LightmapRect& r = map.rects[i];
            const LightmapFace& f = faces[i];
            r.w = f.small ? 1 : f.emissive ? 2 : TexelsAlong(glm::length(f.u), texel);
            r.h = f.small ? 1 : f.emissive ? 2 : TexelsAlong(glm::length(f.v), texel);
            area += double(r.w + 2 * r.Gutter()) * double(r.h + 2 * r.Gutter());
        }
        // A square-ish atlas: the narrowest power of two that holds the area.
        int side = 64;
        while (side < Lightmap::kMaxSide && double(side) * double(side) < area * 1.15) side *= 2;
        for (; side <= Lightmap::kMaxSide; side *= 2)
            if (Shelve(map, side)) return map;
    }
}

void BakeLightmap(const LightScene& scene, std::span<const LightmapFace> faces, Lightmap& map, int threads) {
    map.light.assign(map.TexelCount() * 4, 0);
    map.lamp.assign(map.TexelCount(), LightVolume::kNoLamp);
    std::vector<uint8_t> solid(map.TexelCount(), 0);
    const LightRays rays(scene);
    std::atomic<size_t> next{0};
    auto work = [&] {
        LightRays::Scratch scratch = rays.NewScratch();
        for (size_t f = next++; f < faces.size(); f = next++) {
            const LightmapFace& face = faces[f];
            const LightmapRect& r = map.rects[f];
            const float lu = glm::length(face.u), lv = glm::length(face.v);
            const float insetU = lu > 0 ? std::min(0.5f, kLift / lu) : 0.5f,
                        insetV = lv > 0 ? std::min(0.5f, kLift / lv) : 0.5f;
            if (face.small && !face.emissive) {
                const size_t texel = size_t(r.y) * size_t(map.width) + size_t(r.x);
                if (const auto p = OpenPointOf(face, rays, {insetU, insetV})) {
                    const PointLight light = rays.At(*p, face.normal, scratch);
                    std::copy_n(light.rgba, 4, &map.light[texel * 4]);
                    map.lamp[texel] = light.lamp;
                }
                continue;
            }
            for (int j = 0; j < r.h; ++j)
                for (int i = 0; i < r.w; ++i) {
                    const size_t texel = size_t(r.y + j) * size_t(map.width) + size_t(r.x + i);
                    uint8_t* out = &map.light[texel * 4];
                    if (face.emissive) {
                        // Drawn at its own colour: the shaders' full light, no lamp's share.
                        out[0] = out[1] = out[2] = 128;
                        continue;
                    }
                    const float s = std::clamp(float(i) / float(r.w - 1), insetU, 1 - insetU),
                                t = std::clamp(float(j) / float(r.h - 1), insetV, 1 - insetV);
                    const glm::vec3 p = face.corner + face.u * s + face.v * t + face.normal * kLift;
                    if (rays.Inside(p)) {
                        solid[texel] = 1;
                        continue;
                    }
                    const PointLight light = rays.At(p, face.normal, scratch);
                    std::copy_n(light.rgba, 4, out);
                    map.lamp[texel] = light.lamp;
                }
            FillSolid(map, r, solid);
            FillGutter(map, r);
        }
    };
    engine::RunOnWorkers(std::max(1, threads), work);
}

uint64_t LightmapKey(const LightScene& scene, std::span<const LightmapFace> faces) {
    std::vector<float> shapes;
    shapes.reserve(faces.size() * 14);
    for (const LightmapFace& f : faces)
        shapes.insert(shapes.end(),
                      {f.corner.x, f.corner.y, f.corner.z, f.u.x, f.u.y, f.u.z, f.v.x, f.v.y, f.v.z,
                       f.normal.x, f.normal.y, f.normal.z, f.emissive ? 1.f : 0.f, f.small ? 1.f : 0.f});
    const uint32_t version[] = {kLightmapVersion, uint32_t(faces.size())};
    return engine::Hash64Of(version, engine::Hash64Of(shapes, scene.Key()));
}

}  // namespace app
