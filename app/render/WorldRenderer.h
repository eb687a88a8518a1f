#pragma once
// Draws the 3D school from the engine's render registry: the boxes (static
// chunks and moving ones) in their materials, the characters' figures and
// the camera-facing sprites, all lit by the baked lamps, the torch and fog.
// What it draws is kept in lists rebuilt when the scene changes; a frame only
// culls and orders them.
#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/render/BoxPass.h"
#include "app/render/FigurePass.h"
#include "app/render/GlShader.h"
#include "app/render/MaterialAtlas.h"
#include "app/render/SpriteAtlas.h"
#include "app/render/StaticWorldPass.h"
#include "app/render/WorldLighting.h"
#include "engine/core/Engine.h"

namespace app {

struct WorldStats {
    int boxesDrawn = 0;
    int spritesDrawn = 0;
    int figuresDrawn = 0;
    int lampsOff = 0;
};

class WorldRenderer {
  public:
    // `cacheFolder` keeps the baked light between starts.
    explicit WorldRenderer(std::filesystem::path cacheFolder) : lighting_(std::move(cacheFolder)) {}
    bool Init(const SpriteAtlas& atlas, std::string& error);
    ~WorldRenderer();
    // Draws the engine's current scene as seen by the main camera.
    WorldStats Draw(engine::Engine& eng, int width, int height);
    const LightingStats& lighting() const { return lighting_.stats(); }

  private:
    void CollectSprites(const engine::RenderRegistry& registry, const VisibleTest& visible);
    GlShader spriteShader_;
    MaterialAtlas materials_;
    StaticWorldPass static_;
    BoxPass boxes_;
    FigurePass figures_;
    WorldLighting lighting_;
    GLuint spriteVao_ = 0, spriteQuad_ = 0, spriteInstances_ = 0;
    const SpriteAtlas* atlas_ = nullptr;
    std::vector<float> spriteData_;
    std::uint64_t staticVersion_ = 0;
};

}  // namespace app
