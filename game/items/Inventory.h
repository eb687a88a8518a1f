#pragma once
// The run's inventory: the items lying in the school until picked up, the
// kinds picked up in this run (lost when it ends) and the ones bought in the
// store (kept in the save file). It decides whether an item can be taken,
// counts items up and down, tells the HUD to redraw its slots and places the
// run's items in the school when a run starts. All of it is static, so it
// outlives the scene; the run core empties it with the run.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/ItemIdentity.h"
#include "game/foundation/OrderedDictionary.h"
#include "game/foundation/ValueKeyPair.h"
#include "game/items/IPickUpSound.h"
#include "game/items/Item.h"

namespace game {

class ItemObject;

class Inventory {
  public:
    Inventory() = delete;

    // Items lying in the school, in placement order, until picked up.
    static inline std::vector<engine::Ref<ItemObject>> initedItemObject;
    // Items picked up in this run, kind to count; lost when the run ends.
    static inline OrderedDictionary<ItemIdentity, int> shortTermItemList;
    // Items bought in the store, kept in the save file (loaded on first use).
    static std::map<ItemIdentity, std::int32_t>& longTermItemList();

    // Takes the item into the run's inventory unless it is a new kind and
    // five kinds are held already; `sound` plays the pick-up clip (none: the
    // pick-up is silent, and the log says so).
    static bool LootItem(const Item& item, IPickUpSound* sound);
    // Whether LootItem would take `item` once one item of kind `spent` has
    // been used up first (Nothing: as things stand). A machine asks this
    // before it takes the coin that pays for the item.
    static bool CanLootItem(const Item& item, ItemIdentity spent = ItemIdentity::Nothing);
    // Picks up an item lying in the school; a refused one stays where it lies.
    static void Loot(ItemObject& itemObject, IPickUpSound* sound);
    // A coin pickup: a few coins into the wallet.
    static void LootMoney(IPickUpSound* sound);
    static void Purchase(const Item& item);
    // Takes one of the item away, then lets it act on `interactor` (which may
    // be none); false, with nothing changed, when none is held.
    static bool TryUseItem(const Item* item, IItemInteractor* interactor);
    // Takes one of the item away, the run's own before the bought ones.
    static bool OnItemUse(const Item& item);
    // Every kind of the catalogue in catalogue order with the count held (0 too).
    static void ForeachItem(const std::function<void(const Item&, int)>& action);
    // The kinds held, run and store items together.
    static std::set<ItemIdentity> GetAllItemUniqueKey();

    // Forgets the run's items, lying and held; the store's stay. Raises nothing:
    // the run core announces its reset as a whole.
    static void Clear();
    // Puts the run's items (item and chance) on randomly chosen placeholders,
    // each made from `itemObjectTemplate`.
    static void InitItemObject(const std::vector<ValueKeyPair<const Item*, float>>& itemListDefine,
                               const engine::Prefab& itemObjectTemplate,
                               std::vector<engine::Ref<engine::GameObject>>& itemPlaceholder);
};

}  // namespace game
