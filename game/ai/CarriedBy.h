#pragma once
// How a held walker follows its holder: each frame it closes 80% of the way
// to the point two units in front of the holder.
#include "engine/core/Transform.h"

namespace game {

class CarriedBy {
  public:
    static constexpr float kHoldDistance = 2;
    static constexpr float kFollow = 0.8f;

    static void Follow(engine::Transform& walker, const engine::Transform& holder) {
        const engine::Vector3 p = walker.position();
        const engine::Vector3 g = holder.position() + holder.forward() * kHoldDistance;
        walker.SetPosition(p + (g - p) * kFollow);
    }
};

}  // namespace game
