/*
 * Wraps the engine's raycast so that a miss comes back as an empty optional and the hit point is
 * read only after a hit.
 */
#include "game/scenes/WorldQueries.h"

#include "engine/physics/Physics.h"

namespace game {

std::optional<engine::Vector3> WorldQueries::RaycastPoint(engine::Vector3 origin, engine::Vector3 direction,
                                                          float maxDistance, int layerMask) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit, maxDistance, layerMask)) return std::nullopt;
    return hit.point;
}

}  // namespace game
