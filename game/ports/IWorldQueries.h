#pragma once
// The physics questions of the scene that the thrown alarm clock and the
// notebooks ask (where a throw lands, whether a notebook is out of sight).
#include <optional>

#include "engine/math/Vector.h"

namespace game {

class IWorldQueries {
  public:
    virtual ~IWorldQueries() = default;
    // The first hit point of a ray no longer than `maxDistance` against the
    // layers of `layerMask`, or nothing.
    virtual std::optional<engine::Vector3> RaycastPoint(engine::Vector3 origin, engine::Vector3 direction,
                                                        float maxDistance, int layerMask) const = 0;
};

}  // namespace game
