#include "game/items/Inventory.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/CommonCollection.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/SignalHub.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemObject.h"

namespace game {

namespace {

// With this many kinds held a new kind is refused; more of a held kind is not.
constexpr size_t kMaxHeldKinds = 5;
// A can of spray silences this many doors.
constexpr int kSprayUses = 4;
// A coin pickup pays between these, both included.
constexpr int kLeastCoinsFound = 1;
constexpr int kMostCoinsFound = 49;

void PlayItemCollected(IPickUpSound* sound) {
    if (!sound) {
        engine::Log::Warning("Inventory: no shared sound player in the scene, the pick-up is silent");
        return;
    }
    sound->PlayItemCollected();
}

// A slot shows run and store items together; a huge stored count stops at the
// top of the range instead of wrapping round to a negative number.
int HeldCount(int shortTerm, int longTerm) {
    return static_cast<int>(
        std::min<int64_t>(int64_t{shortTerm} + longTerm, std::numeric_limits<int>::max()));
}

}  // namespace

std::map<ItemIdentity, std::int32_t>& Inventory::longTermItemList() {
    return PlayerData::Data().itemList;
}

std::set<ItemIdentity> Inventory::GetAllItemUniqueKey() {
    return CommonCollection::GetAllUniqueKey(shortTermItemList, longTermItemList());
}

bool Inventory::CanLootItem(const Item& item, ItemIdentity spent) {
    std::set<ItemIdentity> held = GetAllItemUniqueKey();
    // Using up the last one of a kind frees its place.
    if (spent != ItemIdentity::Nothing &&
        HeldCount(CommonCollection::GetOrDefault(shortTermItemList, spent, 0),
                  CommonCollection::GetOrDefault(longTermItemList(), spent, 0)) == 1)
        held.erase(spent);
    return held.contains(item.Id()) || held.size() < kMaxHeldKinds;
}

bool Inventory::LootItem(const Item& item, IPickUpSound* sound) {
    if (!CanLootItem(item)) return false;
    PlayItemCollected(sound);
    CommonCollection::AddOrInit(shortTermItemList, item.Id(),
                                item.Id() == ItemIdentity::Spray ? kSprayUses : 1);
    SignalHub::OnItemCollectedUpdate.Invoke();
    return true;
}

void Inventory::Loot(ItemObject& itemObject, IPickUpSound* sound) {
    const Item* item = itemObject.Item();
    if (!item || !LootItem(*item, sound)) return;
    std::erase_if(initedItemObject,
                  [&](const engine::Ref<ItemObject>& placed) { return placed.Raw() == &itemObject; });
    engine::Destroy(&itemObject.gameObject());
}

void Inventory::LootMoney(IPickUpSound* sound) {
    PlayItemCollected(sound);
    PlayerData::AddCoin(engine::Random::Range(kLeastCoinsFound, kMostCoinsFound + 1));
}

// The same path as a store purchase, so the store's counts follow it too.
void Inventory::Purchase(const Item& item) {
    PlayerData::GainItem(item.Id(), 1);
}

bool Inventory::OnItemUse(const Item& item) {
    // Run items are used first: they are lost at the end of the run anyway.
    if (CommonCollection::ReduceOrRemove(shortTermItemList, item.Id(), 1)) return true;
    if (!CommonCollection::ReduceOrRemove(longTermItemList(), item.Id(), 1)) return false;
    PlayerData::Save();
    return true;
}

bool Inventory::TryUseItem(const Item* item, IItemInteractor* interactor) {
    if (!item || !OnItemUse(*item)) return false;
    SignalHub::OnItemCollectedUpdate.Invoke();
    // The item is gone before it acts, whatever the target makes of it.
    item->Interact(interactor);
    return true;
}

void Inventory::ForeachItem(const std::function<void(const Item&, int)>& action) {
    const std::map<ItemIdentity, std::int32_t>& longTerm = longTermItemList();
    for (const auto& [id, item] : ItemDefine::Instance().itemDefines) {
        if (!item) continue;
        action(*item, HeldCount(CommonCollection::GetOrDefault(shortTermItemList, id, 0),
                                CommonCollection::GetOrDefault(longTerm, id, 0)));
    }
}

void Inventory::Clear() {
    initedItemObject.clear();
    shortTermItemList.clear();
}

void Inventory::InitItemObject(const std::vector<ValueKeyPair<const Item*, float>>& itemListDefine,
                               const engine::Prefab& itemObjectTemplate,
                               std::vector<engine::Ref<engine::GameObject>>& itemPlaceholder) {
    CommonCollection::Shuffle(itemPlaceholder);
    for (const auto& [item, chance] : itemListDefine) {
        // A chance of 0 or less places the item always, like a chance of 1.
        if (chance > 0 && engine::Random::Range(0.f, 1.f) > chance) continue;
        if (!item) {
            engine::Log::Error("Inventory: an item to place is missing from the catalogue");
            continue;
        }
        engine::GameObject* object = engine::Instantiate(itemObjectTemplate);
        ItemObject* itemObject = object->GetComponent<ItemObject>();
        if (!itemObject) {
            engine::Log::Error("Inventory: the item template \"" + itemObjectTemplate.name +
                               "\" has no ItemObject; no items are placed");
            engine::Destroy(object);
            return;
        }
        itemObject->Init(*item);
        initedItemObject.emplace_back(itemObject);
        if (itemPlaceholder.size() < initedItemObject.size()) {
            engine::Log::Error("Not enough piegonhole for item object.");
            continue;
        }
        engine::GameObject* placeholder = itemPlaceholder[initedItemObject.size() - 1].Get();
        if (!placeholder) {
            engine::Log::Error("Inventory: an item placeholder is gone; \"" + item->itemName +
                               "\" lies where it was made");
            continue;
        }
        object->transform().SetParent(&placeholder->transform());
        object->transform().SetLocalPosition(engine::Vector3::zero());
    }
}

}  // namespace game
