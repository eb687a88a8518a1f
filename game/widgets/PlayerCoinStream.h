#pragma once
// A plain coin counter: the wallet's balance, kept up to date while it is enabled.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class PlayerCoinStream final : public engine::Component {
  public:
    engine::ui::WidgetRef<engine::ui::Label> text;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnCoinChanged(int delta);
};

}  // namespace game
