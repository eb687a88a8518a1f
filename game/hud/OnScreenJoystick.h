#pragma once
// The walking stick at the bottom left of the HUD. The finger that presses it
// holds it until lifted: the handle follows the finger within the stick's
// circle, and the values are the handle's offset from the centre as a
// fraction of the radius (a vector no longer than 1, so each axis is in
// [-1, 1]). Letting go, or the system taking the finger away, recentres it.
// The player's controller reads it through IJoystick.
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class OnScreenJoystick : public engine::ui::Widget, public engine::IJoystick {
  public:
    explicit OnScreenJoystick(std::string name = {});

    // Moved to show the stick's value; optional.
    engine::ui::WidgetRef<engine::ui::Widget> handle;

    float Horizontal() const override { return value_.x; }
    float Vertical() const override { return value_.y; }
    engine::Vector2 value() const { return value_; }
    bool isHeld() const { return pointer_ >= 0; }

    bool HandlesPointer(engine::ui::PointerEventType type) const override;
    void OnPointerEvent(engine::ui::PointerEventType type, const engine::ui::PointerEventData& data) override;

  private:
    void Follow(engine::Vector2 screenPosition);
    void Release();

    engine::Vector2 value_;
    int pointer_ = -1;  // the finger holding the stick, or -1
};

}  // namespace game
