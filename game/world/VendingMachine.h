#pragma once
// A vending machine: a coin buys one of the item it sells. It takes the coin
// only while the run's inventory has room for that item (five other kinds
// held leave none), so a full inventory keeps its coin and the HUD offers no
// coin on the machine at all.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/items/IItemInteractor.h"
#include "game/items/Item.h"
#include "game/world/GlobalSound.h"

namespace game {

class VendingMachine final : public engine::Component, public IItemInteractor, public INeedsPeers {
  public:
    // Scene fields. The catalogue owns the item.
    const Item* sellingTtem = nullptr;
    engine::Ref<engine::AudioSource> audioSource;  // the machine's hum; the drop plays over it
    std::shared_ptr<const engine::AudioClip> dropClip;
    // Plays the pick-up clip as the item is taken.
    Peer<GlobalSound> pickUpSound;

    static constexpr const char* kUsedEvent = "vending_machine_interact";
    static constexpr float kAnalyticsDelay = 0.1f;

    // A coin while the inventory could take the item once the coin is spent;
    // otherwise nothing.
    ItemIdentity AcceptType() const override;
    bool Interact(const Item& item) override;
    void CheckPeers(PeerCheck& check) const override { check.Require(pickUpSound, "pick-up sound"); }
};

}  // namespace game
