#pragma once
// Flags the baker puts on navigation polygons and the path query asks for.
#include <cstdint>

namespace engine {

constexpr uint16_t kNavPolyWalk = 1;

}  // namespace engine
