/*
 * Turns route errors into fixed texts and fills the legs between path corners with evenly spaced
 * points.
 */
#include "engine/nav/NavPath.h"

#include <cmath>

namespace engine {

std::string_view NavErrorText(NavError error) {
    switch (error) {
        case NavError::None:
            return "no error";
        case NavError::InvalidRequest:
            return "invalid route request";
        case NavError::StartOffMesh:
            return "start is not near the navigation mesh";
        case NavError::EndOffMesh:
            return "end is not near the navigation mesh";
        case NavError::Unreachable:
            return "end cannot be reached from the start";
        case NavError::RouteTooLong:
            return "route is too long to search";
        case NavError::QueryFailed:
            return "navigation query failed";
        case NavError::NoNavMesh:
            return "no navigation mesh is loaded";
        case NavError::QueueFull:
            return "too many route requests are waiting";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new error lacks a text.
    return "unknown navigation error";
}

std::vector<Vector3> SpaceWaypoints(std::span<const Vector3> corners, float spacing) {
    std::vector<Vector3> out;
    if (corners.empty()) return out;
    out.push_back(corners[0]);
    for (size_t c = 1; c < corners.size(); ++c) {
        // A copy, not a reference: push_back may reallocate and leave a reference into out
        // dangling.
        const Vector3 from = out.back();
        const Vector3 to = corners[c];
        // Rounds up so that no gap exceeds spacing, which must be above zero. A leg of 2.5 with
        // spacing 1 gives 3 legs of about 0.83, with two points added between the corners.
        const int legs = static_cast<int>(std::ceil(Vector3::Distance(from, to) / spacing));
        if (legs == 0) continue;
        for (int k = 1; k < legs; ++k)
            out.push_back(Vector3::LerpUnclamped(from, to, static_cast<float>(k) / legs));
        // Pushed as given instead of interpolated at k == legs, so rounding cannot shift a corner.
        out.push_back(to);
    }
    return out;
}

}  // namespace engine
