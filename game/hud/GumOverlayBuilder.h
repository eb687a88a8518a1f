#pragma once
// Puts the gum splats on the HUD: a layer over the look panel and under every
// control ("GumOverlay", with one image per splat), and the GumOverlay that
// shows them, on the HUD's object.
#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/hud/GumOverlay.h"

namespace game {

class GumOverlayBuilder {
  public:
    static constexpr const char* kLayer = "GumOverlay";
    static constexpr const char* kSplatSprite = "gum_splat";

    static GumOverlay* Build(engine::GameObject& hud, engine::ui::Widget& root);
};

}  // namespace game
