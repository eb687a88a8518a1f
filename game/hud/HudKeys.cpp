/*
 * Turns key presses into calls on the UIManager of the same object, polled once a frame. Escape is
 * handled first and ends that frame's work; E and R count only while time runs and the pause panel
 * is hidden.
 */
#include "game/hud/HudKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/hud/UIManager.h"

namespace game {

void HudKeys::Update() {
    UIManager* hud = gameObject().GetComponent<UIManager>();
    if (!hud) return;
    using engine::Key;
    using engine::Input::GetKeyDown;
    engine::ui::Widget* pause = hud->pausePanel.Get();
    const bool paused = pause && pause->activeSelf();
    // Time stopped without the pause panel means something else holds the game, so Escape then
    // does nothing.
    if (GetKeyDown(Key::Escape)) {
        if (paused)
            hud->ResumeGame();
        else if (engine::Time::timeScale() > 0)
            hud->PauseGame();
        return;
    }
    if (paused || engine::Time::timeScale() == 0) return;
    if (GetKeyDown(Key::E))
        if (const engine::ui::Button* button = hud->btnInteract.Get();
            button && button->activeInHierarchy() && button->IsInteractable())
            hud->Interact();
    if (GetKeyDown(Key::R))
        if (engine::ui::Toggle* run = hud->tglRun.Get(); run && run->activeInHierarchy())
            run->SetIsOn(!run->isOn());
}

}  // namespace game
