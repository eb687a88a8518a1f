#pragma once
// The item catalogue: one item per kind, in catalogue order. Init publishes it
// and tells each item which kind it is (its key here).
#include <memory>

#include "game/foundation/FakeMap.h"
#include "game/foundation/ItemIdentity.h"
#include "game/items/Item.h"

namespace game {

class ItemDefine {
  public:
    FakeMap<ItemIdentity, std::shared_ptr<Item>> itemDefines;

    void Init();
    // The item under `id`, or null when the catalogue lacks it.
    const Item* GetItem(ItemIdentity id) const;

    // The published catalogue (set by Init), or an empty one before that.
    static const ItemDefine& Instance();
    // Forgets the published catalogue if it is `define` (its owner is going).
    static void Unpublish(const ItemDefine* define);
};

}  // namespace game
