/*
 * Adds the canvas under its sort order on waking and removes the same one on destruction.
 */
#include "game/widgets/ScreenCanvas.h"

#include "engine/core/Engine.h"

namespace game {

void ScreenCanvas::Awake() {
    engine::Engine::Instance().canvases().Add(canvas_, sortOrder_);
}

void ScreenCanvas::OnDestroy() {
    engine::Engine::Instance().canvases().Remove(*canvas_);
}

}  // namespace game
