#pragma once
// A label naming the chosen game mode, written each time it is switched on.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class GameModeText : public engine::Component {
  public:
    engine::ui::WidgetRef<engine::ui::Label> text;

    void OnEnable() override;
};

}  // namespace game
