#pragma once
// The pay phone on the hallway wall. A coin makes it ring, and the ringing
// calls the head teacher home to his office until he gets there.
#include "engine/core/Component.h"
#include "game/items/IItemInteractor.h"

namespace game {

class PayPhone final : public engine::Component, public IItemInteractor {
  public:
    static constexpr const char* kUsedEvent = "phone_interact";
    static constexpr float kAnalyticsDelay = 0.1f;

    ItemIdentity AcceptType() const override { return ItemIdentity::Coin; }
    bool Interact(const Item& item) override;
};

}  // namespace game
