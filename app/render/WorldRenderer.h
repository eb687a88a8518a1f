#pragma once
// Draws the 3D school from the scene's render components: boxes with school
// materials, camera-facing sprites, point lights, the torch and fog.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/render/FigurePass.h"
#include "app/render/GlShader.h"
#include "app/render/SpriteAtlas.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderers.h"

namespace app {

struct WorldStats {
    int boxesDrawn = 0;
    int spritesDrawn = 0;
    int figuresDrawn = 0;
    int lightsUsed = 0;
};

class WorldRenderer {
public:
    bool Init(const SpriteAtlas& atlas, std::string& error);
    ~WorldRenderer();
    // Draws the engine's current scene as seen by the main camera.
    WorldStats Draw(engine::Engine& eng, int width, int height);

private:
    static int MaterialId(const std::string& material);
    GlShader boxShader_, spriteShader_;
    FigurePass figures_;
    GLuint cubeVao_ = 0, cubeVbo_ = 0, cubeIbo_ = 0, boxInstances_ = 0;
    GLuint spriteVao_ = 0, spriteQuad_ = 0, spriteInstances_ = 0;
    const SpriteAtlas* atlas_ = nullptr;
    std::vector<float> boxData_, spriteData_;
    std::vector<std::pair<float, engine::MeshRenderer*>> boxOrder_;
};

}  // namespace app
