#include "game/hud/HudPlayerControls.h"

#include "engine/input/Input.h"
#include "game/hud/HudScreenBuilder.h"

namespace game {

bool HudPlayerControls::IsRunning() const {
    const engine::ui::Toggle* toggle = tglRun.Get();
    // Shift runs while it is held, whatever the toggle says.
    return (toggle && toggle->isOn()) || engine::Input::GetKey(engine::Key::Shift);
}

void HudPlayerControls::ConnectPlayer(PlayerController& controller, DragComponent& drag,
                                      engine::ui::Widget& root) {
    if (OnScreenJoystick* stick = joystick.Get()) {
        controller.joystick.Set(stick);
        stickReader_ = &controller;
    }
    controller.statminaBar = root.Find<engine::ui::Image>(HudPaths::kStaminaBar);
    controller.txtStamina = root.Find<engine::ui::Label>(HudPaths::kStaminaText);
    controller.staminaColor = HudScreenBuilder::kStaminaColor;
    controller.staminaMultiplyingColor = HudScreenBuilder::kStaminaFreeColor;
    if (engine::ui::Widget* look = root.Find(HudPaths::kLookPanel)) drag.BindSurface(*look);
}

void HudPlayerControls::DisconnectPlayer() {
    if (PlayerController* controller = stickReader_.Get())
        if (controller->joystick.Get() == joystick.Raw()) controller->joystick.Clear();
}

}  // namespace game
