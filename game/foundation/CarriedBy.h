#pragma once
// How a held walker follows its holder: each frame it closes 80% of the way
// to its place two units in front of the holder. Walkers held together stand
// side by side across the holder's front, a step apart, in the order they are
// listed among the walkers (the first in the middle, then right, left, ...),
// so that none is carried inside another, and the player's view never is.
#include "engine/core/Transform.h"

namespace game {

class MovingObject;

class CarriedBy {
  public:
    static constexpr float kHoldDistance = 2;
    static constexpr float kFollow = 0.8f;
    static constexpr float kSideStep = 1.1f;

    static void Follow(MovingObject& walker, const engine::Transform& holder);
    // Where `walker` is carried to in front of `holder`.
    static engine::Vector3 Place(const MovingObject& walker, const engine::Transform& holder);
};

}  // namespace game
