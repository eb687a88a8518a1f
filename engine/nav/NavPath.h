#pragma once
// The answer to a route request: waypoints on the walk surface from the start
// to the end, or the reason there is no route.
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class NavError {
    None,
    InvalidRequest,  // a point that is not a finite number, or a spacing below the minimum
    StartOffMesh,    // no walkable surface within the search extents of the start
    EndOffMesh,      // no walkable surface within the search extents of the end
    Unreachable,     // the end is on a walk area the start cannot reach
    RouteTooLong,    // the search ran out of room before it reached the end
    QueryFailed,     // Detour could not answer
    NoNavMesh,       // the current scene has no navigation mesh
    QueueFull,       // too many requests waiting; ask again later
};

std::string_view NavErrorText(NavError error);

struct NavPath {
    NavError error = NavError::None;
    std::vector<Vector3> waypoints;
    bool ok() const { return error == NavError::None; }
};

// Spacing below this is refused: a route across the school would need
// hundreds of thousands of points.
constexpr float kMinWaypointSpacing = 0.05f;

// The corners of a straight path with extra points put evenly on each leg so
// no two neighbours are more than `spacing` apart. Corners are kept exactly;
// repeated corners are dropped.
std::vector<Vector3> SpaceWaypoints(std::span<const Vector3> corners, float spacing);

}  // namespace engine
