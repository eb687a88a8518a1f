#pragma once
// Whether one query sees trigger colliders. By default a query follows the
// world's setting (PhysicsWorld::SetQueriesHitTriggers), which starts off:
// triggers are detection volumes, not walls, so rays and overlaps pass them.
#include <cstdint>

namespace engine {

enum class QueryTriggers : uint8_t { UseWorldSetting, Ignore, Hit };

}  // namespace engine
