#pragma once
// Draws one frame: the school from the main camera, at the "Resolution"
// setting's share of the screen's pixels and scaled up (or, while the world
// is frozen behind a full-screen panel, its last picture again), then every
// screen of the canvas stack back to front at the screen's own resolution.
// Reads engine state and the settings only.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <optional>
#include <string>

#include "app/render/FontAtlas.h"
#include "app/render/SpriteAtlas.h"
#include "app/render/UiRenderer.h"
#include "app/render/WorldRenderer.h"
#include "app/render/WorldTarget.h"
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
    // The picture in the target, while one can be shown again: the view and
    // sizes it was drawn for, and what it drew.
    struct Picture {
        glm::mat4 viewProj{1};
        glm::ivec2 screen{0}, pixels{0};
        std::uint64_t staticVersion = 0;
        WorldStats stats;
    };
    bool SamePicture(engine::Engine& eng, glm::ivec2 screen, glm::ivec2 pixels) const;
    SpriteAtlas atlas_;
    WorldTarget target_;
    std::optional<Picture> picture_;
    WorldRenderer world_{engine::DataFolder::Path() / "cache"};
    UiRenderer ui_;
    bool screensShown_ = false;
};

}  // namespace app
