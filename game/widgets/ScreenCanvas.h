#pragma once
// Keeps a canvas on the engine's screen stack for as long as its object
// lives, so a scene's screens leave with the scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace game {

class ScreenCanvas final : public engine::Component {
  public:
    ScreenCanvas(int sortOrder)
        : sortOrder_(sortOrder), canvas_(std::make_shared<engine::ui::Canvas>(engine::Vector2{1920, 1080})) {}
    engine::ui::Canvas& canvas() { return *canvas_; }
    void Awake() override;
    void OnDestroy() override;

  private:
    int sortOrder_;
    std::shared_ptr<engine::ui::Canvas> canvas_;
};

}  // namespace game
