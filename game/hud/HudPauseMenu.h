#pragma once
// The HUD's pause menu with its leave confirmation, and leaving the game
// scene behind an interstitial (the pause menu's way to the main menu, and
// the end screens' retry). The panels are set by HudScreenBuilder.
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class HudPauseMenu {
  public:
    engine::ui::WidgetRef<engine::ui::Widget> pausePanel;
    engine::ui::WidgetRef<engine::ui::Widget> confirmBackToMenuPanel;

    void PauseGame();
    void ResumeGame();
    // Asks first; confirmed, the run is left for the menu.
    void BackToMenu();
    void ConfirmBackToMenu();
    // Leaves for the scene with that build index (0 menu, 1 game) behind an interstitial.
    static void LoadScene(int index);
};

}  // namespace game
