#pragma once
// Cuts the jump rope, or frees the player from a pin; otherwise they are used
// on a target like any item, or wasted.
#include "game/items/SelfInteractItem.h"

namespace game {

class Scissors : public SelfInteractItem {
  public:
    bool CanInteractBy(const IItemInteractor* interactor) const override;

  protected:
    void SelfInteract() const override;
};

}  // namespace game
