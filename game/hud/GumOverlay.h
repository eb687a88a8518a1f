#pragma once
// Gum on the screen: when Bean's gum hits the player, splats cover the view
// for 3 s of game time; a new hit within that time starts the 3 s again.
//
// Scene assembly: the splat widgets go into `gumOverlays` before the object
// wakes (GumOverlayBuilder makes them on the HUD's canvas).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/TimerHandle.h"

namespace game {

class GumOverlay : public engine::Component {
  public:
    static constexpr float kShowSeconds = 3;

    std::vector<engine::ui::WidgetRef<engine::ui::Widget>> gumOverlays;

    bool IsShowing() const;

    void Start() override;
    void OnDestroy() override;

  private:
    void OnPlayerGotGumed();
    void ShowAll(bool show);

    TimerHandle removal;
};

}  // namespace game
