#pragma once
// Builds the HUD's widgets on the UIManager's canvas and fills its widget
// fields, laid out on the 1920 x 1080 reference, which always fits on screen
// (the canvas expands across or down beyond it), and anchored to the screen's
// edges, so other shapes only spread the corners:
//   bottom left   the walking stick
//   bottom right  the interact button, the run toggle left of it
//   bottom centre the item slots, the selected item's description above them
//   top left      the notebook counter, the stamina bar and its text below
//   top centre    the notice line
//   top right     the pause button
//   centre        the detention / jump-rope overlay with the jump and escape buttons
// over everything the pause menu, and over that the fade layer. Behind it all
// lies the look panel: presses that miss every control turn the view.
//
// The paths below are for the player's controller, the autoplay bot and tests
// (canvas.root().Find(path)).
#include "game/hud/UIManager.h"

namespace game {

struct HudPaths {
    static constexpr const char* kLookPanel = "LookPanel";
    static constexpr const char* kJoystick = "Joystick";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kInteract = "Interact";
    // Its children are the slots in screen order, filled ones first; their
    // names (Slot0 ...) stay with the widget when it moves.
    static constexpr const char* kSlots = "Slots";
    static constexpr const char* kItemDescription = "ItemDescription";
    static constexpr const char* kNotebookCounter = "NotebookCounter/Text";
    static constexpr const char* kStaminaBar = "Stamina/Bar";
    static constexpr const char* kStaminaText = "Stamina/Text";
    static constexpr const char* kNotice = "Notice";
    static constexpr const char* kOverlay = "Overlay";
    static constexpr const char* kGoal = "Goal";
    static constexpr const char* kReticle = "Reticle";
    static constexpr const char* kMouseCaptureHint = "MouseCaptureHint";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kEscape = "Escape";
    static constexpr const char* kPause = "Pause";
    static constexpr const char* kPausePanel = "PausePanel";
    static constexpr const char* kResume = "PausePanel/Window/Resume";
    static constexpr const char* kPauseMenu = "PausePanel/Window/Menu";
    static constexpr const char* kConfirmMenuPanel = "ConfirmMenuPanel";
    static constexpr const char* kConfirmMenu = "ConfirmMenuPanel/Window/Leave";
    static constexpr const char* kConfirmMenuStay = "ConfirmMenuPanel/Window/Stay";
    static constexpr const char* kLoadFX = "LoadFX";
};

class HudScreenBuilder {
  public:
    // One per kind the run's inventory can hold at once.
    static constexpr int kSlotCount = 5;
    // The stamina bar's tint while running costs the usual, and while it does not.
    static constexpr engine::Color kStaminaColor{0.35f, 0.85f, 0.4f, 1};
    static constexpr engine::Color kStaminaFreeColor{1, 0.75f, 0.2f, 1};

    static void Build(UIManager& hud);
};

}  // namespace game
