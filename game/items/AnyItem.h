#pragma once
// An item used on a target (coins, soda, the cassette tape, the key, spray).
// It is handed over whatever the target makes of it: the inventory has
// already given it up.
#include "game/items/Item.h"

namespace game {

class AnyItem : public Item {
  public:
    void Interact(IItemInteractor* interactor) const override;
};

}  // namespace game
