#include "app/render/Presenter.h"

namespace app {

bool Presenter::Init(const FontAtlas& font, std::string& error) {
    atlas_.Upload();
    return world_.Init(atlas_, error) && ui_.Init(atlas_, font, error);
}

WorldStats Presenter::Draw(engine::Engine& eng, int width, int height) {
    WorldStats stats = DrawWorld(eng, width, height);
    DrawScreens(eng, width, height);
    return stats;
}

WorldStats Presenter::DrawWorld(engine::Engine& eng, int width, int height) {
    return world_.Draw(eng, width, height);
}

DrawCount Presenter::DrawScreens(engine::Engine& eng, int width, int height) {
    ui_.Begin(width, height);
    for (engine::ui::Canvas* canvas : eng.canvases().Ordered()) ui_.Add(canvas->BuildDrawList());
    return ui_.Flush();
}

}  // namespace app
