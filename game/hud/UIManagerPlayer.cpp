// The HUD's side of the player: the stick, the stamina bar and the look panel.
#include "game/hud/HudScreenBuilder.h"
#include "game/hud/UIManager.h"

namespace game {

void UIManager::ConnectPlayer(PlayerController& controller, DragComponent& drag) {
    if (OnScreenJoystick* stick = joystick.Get()) {
        controller.joystick.Set(stick);
        stickReader_ = &controller;
    }
    engine::ui::Widget& root = canvas().root();
    controller.statminaBar = root.Find<engine::ui::Image>(HudPaths::kStaminaBar);
    controller.txtStamina = root.Find<engine::ui::Label>(HudPaths::kStaminaText);
    controller.staminaColor = HudScreenBuilder::kStaminaColor;
    controller.staminaMultiplyingColor = HudScreenBuilder::kStaminaFreeColor;
    if (engine::ui::Widget* look = root.Find(HudPaths::kLookPanel)) drag.BindSurface(*look);
}

}  // namespace game
