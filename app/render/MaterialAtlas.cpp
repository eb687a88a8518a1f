#include "app/render/MaterialAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/render/TextureMips.h"
#include "app/render/TextureStorage.h"

namespace app {

namespace {
constexpr int N = MaterialAtlas::kSize;

float Hash(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.f;
}
// A grid line of `width` (in repeats) at the edges of each `cells` x `cells` tile.
bool OnGrid(float u, float v, float cells, float width) {
    auto near = [&](float t) {
        const float f = t * cells - std::floor(t * cells);
        return f < width * cells || f > 1 - width * cells;
    };
    return near(u) || near(v);
}

// u and v run over one repeat, 0 to 1; the painter gives the brightness.
using Painter = std::function<float(float u, float v)>;

std::vector<uint8_t> Paint(const Painter& paint) {
    std::vector<uint8_t> out(size_t(N) * N * 4);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float u = (float(x) + 0.5f) / N, v = (float(y) + 0.5f) / N;
            const uint8_t g = uint8_t(std::clamp(paint(u, v), 0.f, 1.f) * 255.f + 0.5f);
            uint8_t* p = &out[(size_t(y) * N + size_t(x)) * 4];
            p[0] = p[1] = p[2] = g;
            p[3] = 255;
        }
    return out;
}

// Heights in world units, for the wall's repeat of kWallRepeat.
constexpr float kWallRepeat = 4.8f, kDadoTop = 1.1f, kRail = 1.15f;
}  // namespace

MaterialAtlas::MaterialAtlas() {
    auto add = [&](const char* name, MaterialLook look, const Painter& paint) {
        look.layer = static_cast<int>(layers_.size());
        layers_.push_back(Paint(paint));
        looks_.emplace_back(name, look);
    };
    add("plain", {}, [](float, float) { return 1.f; });
    // Painted plaster over a darker dado with a rail; faint blotches.
    add("wall", {.repeat = {1, kWallRepeat}}, [](float u, float v) {
        const float h = v * kWallRepeat;
        float b = 0.95f + 0.05f * Hash(int(u * 3), int(h * 3));
        if (h < kDadoTop) b *= 0.62f;
        if (std::abs(h - kRail) < 0.05f) b *= 0.45f;
        return b;
    });
    // Worn linoleum: a checker of one-unit tiles with dark joints.
    add("floor", {.repeat = {2, 2}}, [](float u, float v) {
        const int cx = int(u * 2), cy = int(v * 2);
        float b = ((cx + cy) % 2 ? 1.f : 0.78f) * (0.9f + 0.1f * Hash(cx, cy));
        return OnGrid(u, v, 2, 0.01f) ? b * 0.65f : b;
    });
    // Acoustic panels two units across.
    add("ceiling", {.repeat = {2, 2}}, [](float u, float v) {
        const float speck = 0.96f + 0.04f * Hash(int(u * 64), int(v * 64));
        return OnGrid(u, v, 1, 0.008f) ? 0.6f : speck;
    });
    add("wood", {}, [](float u, float v) { return 0.85f + 0.15f * std::sin(u * 25.f + std::sin(v * 4.f)); });
    // Locker doors, side by side, with a dark seam between them.
    add("metal", {.repeat = {1 / 1.6f, 1}},
        [](float u, float) { return std::abs(u - 0.5f) < 0.44f ? 1.f : 0.75f; });
    add("paper", {}, [](float, float v) { return v * 14 - std::floor(v * 14) > 0.9f ? 0.75f : 1.f; });
    looks_.emplace_back("light", MaterialLook{.emissive = 1});
    looks_.emplace_back("glow", MaterialLook{.emissive = 0.9f});
}

MaterialAtlas::~MaterialAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

const MaterialLook& MaterialAtlas::Look(const std::string& material) const {
    for (const auto& [name, look] : looks_)
        if (name == material) return look;
    return looks_.front().second;
}

void MaterialAtlas::Upload() {
    const int layerCount = static_cast<int>(layers_.size()), lastLevel = LastMipLevel(N, N);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    MakeTextureStorageArray(lastLevel, N, N, layerCount);
    for (int i = 0; i < layerCount; ++i)
        ForEachMipLevel({N, N, std::move(layers_[size_t(i)])}, lastLevel,
                        [i](int level, const PixelLevel& pixels) {
                            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, i, pixels.width, pixels.height,
                                            1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
                        });
    // The GPU holds them now; nothing reads them back.
    layers_.clear();
    layers_.shrink_to_fit();
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

void MaterialAtlas::Bind(const GlShader& shader) const {
    glUniform1i(shader.Uniform("uMaterials"), 3);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace app
