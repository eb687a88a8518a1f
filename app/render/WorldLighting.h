#pragma once
// The light the 3D pass shades with: the static school's lamps baked into a
// light volume for what moves and a lightmap for the static faces (each
// loaded from its cache, or baked and cached when the static world changed),
// which of those lamps are switched off this frame (a
// flicker turns its share of the baked light off), and the few lights that
// are not baked.
#include <filesystem>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/platform/Gl.h"
#include "app/render/GlShader.h"
#include "app/render/LightRays.h"
#include "app/render/LightVolume.h"
#include "app/render/Lightmap.h"
#include "app/render/TorchLight.h"
#include "engine/core/Object.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderers.h"

namespace app {

struct LightingStats {
    bool fromCache = false, lightmapFromCache = false;
    double bakeMs = 0, lightmapMs = 0;  // the last bake or load of each
    int lampsOff = 0;
};

class WorldLighting {
  public:
    // `cacheFolder` keeps the baked light between starts (empty: never kept).
    explicit WorldLighting(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}
    ~WorldLighting();
    void Init();
    // Bakes or loads the light volume of the registry's static world.
    void Rebuild(const engine::RenderRegistry& registry);
    // The lightmap of the static world's `faces`, laid out, baked or loaded
    // (after Rebuild, on the same lamps).
    Lightmap LightmapOf(std::span<const LightmapFace> faces);
    // This frame's switched-off lamps, unbaked lights near `camera` and the
    // torch's strength there.
    void Update(const engine::RenderRegistry& registry, glm::vec3 camera);
    // Sets the shader's light uniforms and binds the volumes to texture units 1 and 2.
    void Bind(const GlShader& shader, glm::vec3 cameraPos, glm::vec3 cameraForward) const;
    const LightingStats& stats() const { return stats_; }
    // What the last Rebuild lit.
    const LightScene& scene() const { return scene_; }

    // What a bake of this registry's static world reads.
    static LightScene SceneOf(const engine::RenderRegistry& registry);
    // A lamp counts as lit while its light is on and its lamp (if it has
    // one) shows the lit material.
    static bool IsLit(const engine::Light& light);

  private:
    void Upload(const LightVolume& volume);
    std::filesystem::path cacheFolder_;
    LightScene scene_;
    GLuint lightTexture_ = 0, lampTexture_ = 0;
    glm::ivec3 size_{1};
    glm::vec3 origin_{0}, extent_{1}, cell_{1};
    std::vector<engine::Ref<engine::Light>> baked_;  // by the index the volume stores
    std::vector<float> off_;
    std::vector<glm::vec4> dynamicPos_, dynamicColour_;
    // The lamps' light at the camera, asked on the bakes' rules.
    std::unique_ptr<LightRays> rays_;
    LightRays::Scratch scratch_;
    TorchLight torch_;
    LightingStats stats_;
};

}  // namespace app
