#pragma once
// Draws one frame: the school from the main camera, then every screen of the
// canvas stack back to front. Reads engine state only.
#include <string>

#include "app/render/FontAtlas.h"
#include "app/render/SpriteAtlas.h"
#include "app/render/UiRenderer.h"
#include "app/render/WorldRenderer.h"
#include "engine/storage/DataFolder.h"

namespace app {

class Presenter {
  public:
    // Needs a current OpenGL context.
    bool Init(const FontAtlas& font, std::string& error);
    WorldStats Draw(engine::Engine& eng, int width, int height);
    // The two halves of Draw, for timing them apart.
    WorldStats DrawWorld(engine::Engine& eng, int width, int height);
    DrawCount DrawScreens(engine::Engine& eng, int width, int height);
    const WorldRenderer& world() const { return world_; }
    int widgetsDrawn() const { return ui_.widgetsDrawn(); }

  private:
    SpriteAtlas atlas_;
    WorldRenderer world_{engine::DataFolder::Path() / "cache"};
    UiRenderer ui_;
};

}  // namespace app
