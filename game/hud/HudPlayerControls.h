#pragma once
// The HUD's controls of the player's body: the run toggle (Shift runs while
// it is held), and the hookup of the player's controller to the walking
// stick, the stamina bar with its text and the look panel behind every
// control. The toggle and the stick are set by HudScreenBuilder.
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"
#include "game/hud/OnScreenJoystick.h"
#include "game/ports/IPlayerController.h"
#include "game/widgets/DragComponent.h"

namespace game {

class HudPlayerControls {
  public:
    engine::ui::WidgetRef<engine::ui::Toggle> tglRun;
    engine::ui::WidgetRef<OnScreenJoystick> joystick;

    // The run toggle is on, or Shift is held.
    bool IsRunning() const;
    // Hands the controller the HUD, the stick and the stamina widgets found under
    // `root`, and turns the view with drags on the look panel.
    void ConnectPlayer(IPlayerController& controller, IPlayerHud& hud, DragComponent& drag,
                       engine::ui::Widget& root);
    // Takes the stick back from the controller; it dies with the HUD's canvas.
    void DisconnectPlayer();

  private:
    Peer<IPlayerController> stickReader_;
};

}  // namespace game
