#include "app/render/Presenter.h"

namespace app {

bool Presenter::Init(const FontAtlas& font, std::string& error) {
    atlas_.Upload();
    return world_.Init(atlas_, error) && ui_.Init(atlas_, font, error);
}

WorldStats Presenter::Draw(engine::Engine& eng, int width, int height) {
    WorldStats stats = world_.Draw(eng, width, height);
    for (engine::ui::Canvas* canvas : eng.canvases().Ordered()) ui_.Draw(canvas->BuildDrawList(), width, height);
    return stats;
}

}  // namespace app
