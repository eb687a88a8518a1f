#include "app/render/Presenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderRegistry.h"
#include "game/run/UserConfig.h"

namespace app {

bool Presenter::Init(const FontAtlas& font, std::string& error) {
    atlas_.Upload();
    return world_.Init(atlas_, error) && ui_.Init(atlas_, font, error) && target_.Init(error);
}

WorldStats Presenter::Draw(engine::Engine& eng, int width, int height) {
    WorldStats stats = DrawWorld(eng, width, height);
    DrawScreens(eng, width, height);
    return stats;
}

bool Presenter::SamePicture(engine::Engine& eng, glm::ivec2 screen, glm::ivec2 pixels) const {
    const engine::RenderRegistry& registry = engine::RenderRegistry::Of(eng);
    const engine::Camera* camera = registry.mainCamera();
    return picture_ && camera && picture_->screen == screen && picture_->pixels == pixels &&
           picture_->staticVersion == registry.staticVersion() &&
           picture_->viewProj == WorldRenderer::ViewProjection(*camera, float(screen.x) / float(screen.y));
}

WorldStats Presenter::DrawWorld(engine::Engine& eng, int width, int height) {
    const glm::ivec2 screen{std::max(1, width), std::max(1, height)};
    const float scale = game::UserConfig::ResolutionScale();
    const glm::ivec2 pixels = glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(screen) * scale)));
    // Time stopped behind a panel over the whole screen: nothing in the
    // world moves, so the picture already made is the one to show.
    const bool frozen = engine::Time::timeScale() == 0 && ui_.coveredScreen();
    if (frozen && SamePicture(eng, screen, pixels)) {
        target_.Present(screen);
        WorldStats again = picture_->stats;
        again.listsMs = 0;
        again.drawn = again.staticPass = again.boxPass = again.figurePass = {};
        again.drawn.Add(1);
        return again;
    }
    const bool offscreen = (pixels != screen || frozen) && target_.Bind(pixels);
    if (!offscreen) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    WorldStats stats = world_.Draw(eng, width, height, offscreen ? pixels : screen);
    picture_.reset();
    if (!offscreen) return stats;
    target_.Present(screen);
    stats.drawn.Add(1);
    if (const engine::Camera* camera = engine::RenderRegistry::Of(eng).mainCamera())
        picture_ = Picture{WorldRenderer::ViewProjection(*camera, float(screen.x) / float(screen.y)), screen,
                           pixels, engine::RenderRegistry::Of(eng).staticVersion(), stats};
    return stats;
}

DrawCount Presenter::DrawScreens(engine::Engine& eng, int width, int height) {
    // The end screens' pictures are painted once the first frame is up, so
    // they cost the start nothing (the atlas paints them sooner if one is
    // shown on that first frame).
    if (screensShown_) atlas_.UploadEndScreens();
    screensShown_ = true;
    ui_.Begin(width, height);
    for (engine::ui::Canvas* canvas : eng.canvases().Ordered()) ui_.Add(canvas->BuildDrawList());
    return ui_.Flush();
}

}  // namespace app
