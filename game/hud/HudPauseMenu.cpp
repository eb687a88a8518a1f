/*
 * Switches between the pause panel and the leave confirmation, and stops time around both. Nothing
 * here restarts time directly: resuming and changing scene both leave that to the interstitial's
 * callback.
 */
#include "game/hud/HudPauseMenu.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/run/SceneIndices.h"
#include "game/services/ServiceManager.h"

namespace game {

namespace {

void SetShown(const engine::ui::WidgetRef<engine::ui::Widget>& widget, bool shown) {
    if (engine::ui::Widget* w = widget.Get()) w->SetActive(shown);
}

// The interstitial can close after a scene change, so its callback touches
// only the engine's state.
void RunTimeAgain() {
    engine::Time::SetTimeScale(1);
}

}  // namespace

void HudPauseMenu::PauseGame() {
    engine::Time::SetTimeScale(0);
    // The confirmation's Stay button also comes through here, so that panel has to be closed as
    // well.
    SetShown(confirmBackToMenuPanel, false);
    SetShown(pausePanel, true);
}

void HudPauseMenu::ResumeGame() {
    SetShown(pausePanel, false);
    SetShown(confirmBackToMenuPanel, false);
    ServiceManager::ShowInter(RunTimeAgain);
}

void HudPauseMenu::BackToMenu() {
    SetShown(pausePanel, false);
    SetShown(confirmBackToMenuPanel, true);
}

void HudPauseMenu::ConfirmBackToMenu() {
    LoadScene(GameScenes::kMenuScene);
}

void HudPauseMenu::LoadScene(int index) {
    engine::Time::SetTimeScale(0);
    // A failed load is only logged; the interstitial still follows, and its callback lets time run
    // again in the current scene.
    if (!engine::Engine::Instance().LoadSceneAsync(index))
        engine::Log::Error("UIManager: scene " + std::to_string(index) + " could not be loaded");
    ServiceManager::ShowInter(RunTimeAgain);
}

}  // namespace game
