#pragma once
// Draws the 3D school from the engine's render registry: the boxes (static
// chunks and moving ones) in their materials, the characters' figures and
// the camera-facing sprites, all lit by the baked lamps, the torch and fog.
// What it draws is kept in lists rebuilt when the scene changes; a frame only
// culls and orders them.
#include <cstdint>
#include <filesystem>
#include <glm/mat4x4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/Gl.h"
#include "app/render/BoxPass.h"
#include "app/render/FigurePass.h"
#include "app/render/GlShader.h"
#include "app/render/MaterialAtlas.h"
#include "app/render/ParticlePass.h"
#include "app/render/ScreenBox.h"
#include "app/render/SpriteAtlas.h"
#include "app/render/StaticWorldPass.h"
#include "app/render/WorldLighting.h"
#include "engine/core/Engine.h"

namespace app {

struct WorldStats {
    int boxesDrawn = 0;
    int spritesDrawn = 0;
    int figuresDrawn = 0;
    int particlesDrawn = 0;
    int lampsOff = 0;
    // All the world pass handed the GPU, and of it the static school's,
    // the moving boxes' and the figures' share.
    DrawCount drawn, staticPass, boxPass, figurePass;
    // Our own CPU time deciding what to draw (lights, culling, ordering,
    // instance data), without what the driver spends on the draws.
    double listsMs = 0;
};

class WorldRenderer {
  public:
    // `cacheFolder` keeps the baked light between starts.
    explicit WorldRenderer(std::filesystem::path cacheFolder) : lighting_(std::move(cacheFolder)) {}
    bool Init(const SpriteAtlas& atlas, std::string& error);
    ~WorldRenderer();
    // Draws the engine's current scene as seen by the main camera, for a
    // screen of `width` x `height`, into the `pixels` of the bound framebuffer
    // (the screen's own, or fewer when the picture is scaled up after).
    WorldStats Draw(engine::Engine& eng, int width, int height, glm::ivec2 pixels);
    // What the main camera sees on a screen of `aspect`, in OpenGL's clip space.
    static glm::mat4 ViewProjection(const engine::Camera& camera, float aspect);
    const LightingStats& lighting() const { return lighting_.stats(); }
    // The vertices of the static school's mesh.
    size_t staticVertices() const { return static_.vertexCount(); }
    // The figures of the last frame drawn.
    const std::vector<DrawnFigure>& figures() const { return figures_.drawn(); }
    // Where a world box of the last frame drawn lies on screen; none when any
    // corner is behind the camera.
    std::optional<ScreenBox> Project(glm::vec3 lo, glm::vec3 hi) const;
    // Where a square of `half` each way about `centre`, turned to the camera, lies on screen.
    std::optional<ScreenBox> ProjectFacing(glm::vec3 centre, float half) const;

  private:
    void CollectSprites(const engine::RenderRegistry& registry, const VisibleTest& visible);
    GlShader spriteShader_;
    MaterialAtlas materials_;
    StaticWorldPass static_;
    BoxPass boxes_;
    FigurePass figures_;
    ParticlePass particles_;
    WorldLighting lighting_;
    GLuint spriteVao_ = 0, spriteQuad_ = 0, spriteInstances_ = 0;
    const SpriteAtlas* atlas_ = nullptr;
    std::vector<float> spriteData_;
    std::uint64_t staticVersion_ = 0;
    glm::mat4 viewProj_{1};
    glm::vec3 cameraRight_{1, 0, 0}, cameraUp_{0, 1, 0};
    int width_ = 1, height_ = 1;
};

}  // namespace app
