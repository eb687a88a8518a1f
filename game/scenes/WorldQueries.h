#pragma once
// Answers the run's world questions (where a thrown alarm clock lands, whether
// a notebook is hidden from the player) with the physics of the scene.
#include "engine/core/Component.h"
#include "game/ports/IWorldQueries.h"

namespace game {

class WorldQueries final : public engine::Component, public IWorldQueries {
  public:
    std::optional<engine::Vector3> RaycastPoint(engine::Vector3 origin, engine::Vector3 direction,
                                                float maxDistance, int layerMask) const override;
};

}  // namespace game
