#pragma once
// A vending machine: a coin buys one of the item it sells. It takes the coin
// only while the run's inventory has room for that item (five other kinds
// held leave none), so a full inventory keeps its coin and the HUD offers no
// coin on the machine at all.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/items/IItemInteractor.h"
#include "game/items/Item.h"

namespace game {

class VendingMachine final : public engine::Component, public IItemInteractor {
  public:
    // Scene fields. The catalogue owns the item.
    const Item* sellingTtem = nullptr;
    engine::Ref<engine::AudioSource> audioSource;  // the machine's hum; the drop plays over it
    std::shared_ptr<const engine::AudioClip> dropClip;

    static constexpr const char* kUsedEvent = "vending_machine_interact";
    static constexpr float kAnalyticsDelay = 0.1f;

    // A coin while the inventory could take the item once the coin is spent;
    // otherwise nothing.
    ItemIdentity AcceptType() const override;
    bool Interact(const Item& item) override;
};

}  // namespace game
