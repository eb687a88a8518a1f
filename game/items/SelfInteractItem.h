#pragma once
// An item the player can always use: it is first offered to a target in front
// of the player that takes its kind, and used on the player when the target
// refuses or there is none.
#include "game/items/Item.h"

namespace game {

class SelfInteractItem : public Item {
  public:
    bool CanInteractBy(const IItemInteractor* interactor) const override;
    void Interact(IItemInteractor* interactor) const override;

  protected:
    virtual void SelfInteract() const = 0;
};

}  // namespace game
