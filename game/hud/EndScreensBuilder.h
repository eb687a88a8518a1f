#pragma once
// Puts the end screens onto a HUD: the jump scare, the lose panel (revive
// offer, giving up, the final loss) and the win panel, laid over the HUD's
// controls and under its fade layer, with the EndScreens component that runs
// them on the HUD's object.
//
// The paths below are for the autoplay bot and tests (canvas.root().Find(path)).
#include "game/hud/EndScreens.h"
#include "game/hud/UIManager.h"

namespace game {

struct EndScreenPaths {
    static constexpr const char* kLayer = "EndScreens";
    static constexpr const char* kJumpScare = "EndScreens/JumpScare";
    static constexpr const char* kLosePanel = "EndScreens/LosePanel";
    static constexpr const char* kLoseTitle = "EndScreens/LosePanel/Title";
    static constexpr const char* kDeathCount = "EndScreens/LosePanel/Count";
    static constexpr const char* kFirstDead = "EndScreens/LosePanel/FirstDead";
    static constexpr const char* kRevive = "EndScreens/LosePanel/FirstDead/Revive";
    static constexpr const char* kMainMenuText = "EndScreens/LosePanel/FirstDead/MainMenuText";
    static constexpr const char* kGiveUp = "EndScreens/LosePanel/FirstDead/MainMenuText/GiveUp";
    static constexpr const char* kSecondDead = "EndScreens/LosePanel/SecondDead";
    static constexpr const char* kLoseRetry = "EndScreens/LosePanel/SecondDead/Retry";
    static constexpr const char* kLoseMenu = "EndScreens/LosePanel/SecondDead/Menu";
    static constexpr const char* kConfirmLose = "EndScreens/LosePanel/ConfirmLose";
    static constexpr const char* kConfirmLoseRetry = "EndScreens/LosePanel/ConfirmLose/Window/Retry";
    static constexpr const char* kConfirmLoseMenu = "EndScreens/LosePanel/ConfirmLose/Window/Menu";
    static constexpr const char* kWinPanel = "EndScreens/WinPanel";
    static constexpr const char* kPlayTime = "EndScreens/WinPanel/Window/Time";
    static constexpr const char* kBestRecord = "EndScreens/WinPanel/Window/Best";
    static constexpr const char* kWinRetry = "EndScreens/WinPanel/Window/Retry";
    static constexpr const char* kWinMenu = "EndScreens/WinPanel/Window/Menu";
};

class EndScreensBuilder {
  public:
    // The jump-scare picture, painted by the app.
    static constexpr const char* kJumpScareSprite = "jump_scare";

    static EndScreens* Build(UIManager& hud);
};

}  // namespace game
