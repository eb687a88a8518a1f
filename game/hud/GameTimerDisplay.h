#pragma once
// The HUD's run timer ("02:05", "01:02:05"), refreshed every second of game
// time, so it stands still while the game does (the think pad, the pause menu).
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class GameTimerDisplay final : public engine::Component {
  public:
    engine::ui::WidgetRef<engine::ui::Label> text;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
};

}  // namespace game
