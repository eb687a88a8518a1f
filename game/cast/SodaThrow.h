#pragma once
// The soda the player throws at a walker: a copy of the item's look starts a
// unit above the player, spins, flies in one low arc to a unit above the
// target and is gone when it lands. Only the look; what the soda does is up
// to the walker hit.
#include "engine/core/Transform.h"
#include "game/items/Item.h"
#include "game/ports/IPlayer.h"

namespace game {

class SodaThrow {
  public:
    static constexpr float kLift = 1;  // above the player and the target
    static constexpr float kSpinSeconds = 0.4f;
    static constexpr float kArcHeight = 1;
    static constexpr float kFlightSeconds = 0.5f;

    // From above `thrower`; with no thrower only the look is missing.
    static void Throw(const Item& item, const IPlayer* thrower, const engine::Transform& target);
};

}  // namespace game
