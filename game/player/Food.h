#pragma once
// Eating makes running free of stamina for a while. Always of the Food kind,
// whatever key the catalogue files it under.
#include "game/items/SelfInteractItem.h"

namespace game {

class Food : public SelfInteractItem {
  public:
    static constexpr float kFreeRunSeconds = 30;

    ItemIdentity Id() const override { return ItemIdentity::Food; }

  protected:
    void SelfInteract() const override;
};

}  // namespace game
