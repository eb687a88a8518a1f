#include "game/world/VendingMachine.h"

#include "engine/core/Log.h"
#include "game/foundation/Commons.h"
#include "game/items/Inventory.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"

namespace game {

ItemIdentity VendingMachine::AcceptType() const {
    if (!sellingTtem || !Inventory::CanLootItem(*sellingTtem, ItemIdentity::Coin))
        return ItemIdentity::Nothing;
    return ItemIdentity::Coin;
}

bool VendingMachine::Interact(const Item&) {
    if (!sellingTtem) return false;
    // The accept mask keeps a coin from coming here without room for the
    // item, so a refusal means a caller skipped the mask.
    if (!Inventory::LootItem(*sellingTtem, pickUpSound.Get()))
        engine::Log::Warning("VendingMachine: a coin came in with no room for \"" + sellingTtem->itemName +
                             "\"");
    else if (engine::AudioSource* source = audioSource.Get(); source && dropClip)
        source->PlayOneShot(dropClip);
    Commons::SetTimeout(
        this, [] { ServiceManager::TryLog(kUsedEvent); }, kAnalyticsDelay);
    return true;
}

}  // namespace game
