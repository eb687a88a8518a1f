#pragma once
// Something an item can be used on (a door, a character, a machine). It says
// which kinds it takes; Interact answers whether it took the item and acted.
#include "game/foundation/ItemIdentity.h"

namespace game {

class Item;

class IItemInteractor {
  public:
    virtual ~IItemInteractor() = default;
    virtual ItemIdentity AcceptType() const = 0;
    virtual bool Interact(const Item& item) = 0;
};

}  // namespace game
