/*
 * Polls the keyboard each frame and turns key presses into the calls the on-screen controls make.
 * Escape is handled first and ends the frame's work, so E or R pressed with it is ignored.
 */
#include "game/hud/HudKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/hud/UIManager.h"

namespace game {

void HudKeys::Update() {
    UIManager* manager = hud.Get();
    if (!manager) return;
    using engine::Key;
    using engine::Input::GetKeyDown;
    engine::ui::Widget* pause = manager->pauseMenu().pausePanel.Get();
    const bool paused = pause && pause->activeSelf();
    if (GetKeyDown(Key::Escape)) {
        // Time can also stand still without the pause panel, as under the leave confirmation;
        // Escape then does nothing.
        if (paused)
            manager->ResumeGame();
        else if (engine::Time::timeScale() > 0)
            manager->PauseGame();
        return;
    }
    if (paused || engine::Time::timeScale() == 0) return;
    if (GetKeyDown(Key::E))
        if (const engine::ui::Button* button = manager->interaction().btnInteract.Get();
            button && button->activeInHierarchy() && button->IsInteractable())
            manager->Interact();
    if (GetKeyDown(Key::R))
        if (engine::ui::Toggle* run = manager->controls().tglRun.Get(); run && run->activeInHierarchy())
            run->SetIsOn(!run->isOn());
}

}  // namespace game
