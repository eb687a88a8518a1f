#pragma once
// One trigger contact of a fixed step: two colliders, at least one of them a
// trigger, that began, went on or stopped touching.
#include <cstdint>

#include "engine/physics/PhysicsIds.h"

namespace engine {

enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

struct TriggerContact {
    TriggerPhase phase = TriggerPhase::Enter;
    ColliderId first;  // the lower id of the pair
    ColliderId second;
    bool operator==(const TriggerContact&) const = default;
};

}  // namespace engine
