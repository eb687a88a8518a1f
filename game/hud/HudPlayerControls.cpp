/*
 * Connects the player's controller to the HUD's widgets and later takes the joystick back. The
 * stamina widgets and the look panel are found by path, so ConnectPlayer needs the screen to be
 * built already.
 */
#include "game/hud/HudPlayerControls.h"

#include "engine/input/Input.h"
#include "game/hud/HudScreenBuilder.h"

namespace game {

bool HudPlayerControls::IsRunning() const {
    const engine::ui::Toggle* toggle = tglRun.Get();
    // Shift runs while it is held, whatever the toggle says.
    return (toggle && toggle->isOn()) || engine::Input::GetKey(engine::Key::Shift);
}

void HudPlayerControls::ConnectPlayer(IPlayerController& controller, IPlayerHud& hud, DragComponent& drag,
                                      engine::ui::Widget& root) {
    OnScreenJoystick* stick = joystick.Get();
    // Remembered only when there is a stick to hand over; otherwise DisconnectPlayer has no
    // controller to release it from.
    if (stick) stickReader_.Set(&controller);
    controller.TakeControls({.hud = &hud,
                             .joystick = stick,
                             .statminaBar = root.Find<engine::ui::Image>(HudPaths::kStaminaBar),
                             .txtStamina = root.Find<engine::ui::Label>(HudPaths::kStaminaText),
                             .staminaColor = HudScreenBuilder::kStaminaColor,
                             .staminaMultiplyingColor = HudScreenBuilder::kStaminaFreeColor});
    // Without a look panel the drag component is simply left unbound.
    if (engine::ui::Widget* look = root.Find(HudPaths::kLookPanel)) drag.BindSurface(*look);
}

void HudPlayerControls::DisconnectPlayer() {
    if (IPlayerController* controller = stickReader_.Get()) controller->ReleaseJoystick(joystick.Raw());
}

}  // namespace game
