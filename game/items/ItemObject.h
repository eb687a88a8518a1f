#pragma once
// An item lying in the school, waiting to be picked up. The run places one
// per chosen item on a placeholder and the player's loot scan takes it when
// the player comes near enough; it shows the item's look inside `container`.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/items/Item.h"

namespace game {

class ItemObject : public engine::Component {
  public:
    // Where the item's look is shown; the item's own object when unset.
    engine::Ref<engine::GameObject> container;

    // Null until Init.
    const game::Item* Item() const { return item_; }
    // Remembers the item (the catalogue keeps it alive) and shows its look.
    void Init(const game::Item& item);

    // An "ItemObject" with a "Container" child for the look.
    static engine::Prefab Template();

  private:
    const game::Item* item_ = nullptr;
};

}  // namespace game
