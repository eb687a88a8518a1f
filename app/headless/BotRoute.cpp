/*
 * A route is found once by Find, handed to Follow, and then consumed by calling Steer with the
 * player's position as it moves. The index of the next waypoint only grows until Follow or Clear
 * resets it, so a walker driven back is not sent to waypoints it already passed. Distances ignore
 * height throughout.
 */
#include "app/headless/BotRoute.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace app {

namespace {
constexpr float kWaypointSpacing = 1;
constexpr int kRingSpots = 12;
// The ring of spots round the goal, as shares of the reach.
constexpr float kRingShares[] = {0.65f, 0.9f};
}  // namespace

// The goal itself is tried first and wins outright if its route ends within reach; lengths are
// compared only among the ring spots. With a reach of 2 the rings have radii 1.3 and 1.8, with a
// spot every 30 degrees: up to 24 more path searches.
std::optional<std::vector<engine::Vector3>> BotRoute::Find(engine::NavMesh& mesh, engine::Vector3 from,
                                                           engine::Vector3 to, float reach) {
    std::optional<std::vector<engine::Vector3>> best;
    float bestLength = 0;
    auto consider = [&](engine::Vector3 spot) {
        engine::NavPath path = mesh.FindPath(from, spot, kWaypointSpacing);
        // The path's real end is measured against the goal, not against the spot asked for, since
        // the two may differ.
        if (!path.ok() || path.waypoints.empty() || FlatDistance(path.waypoints.back(), to) > reach) return;
        const float length = Length(path.waypoints);
        if (!best || length < bestLength) {
            best = std::move(path.waypoints);
            bestLength = length;
        }
    };
    consider(to);
    if (best) return best;
    for (float share : kRingShares)
        for (int i = 0; i < kRingSpots; ++i) {
            const float angle = 2 * engine::Mathf::PI * float(i) / kRingSpots;
            consider(to + engine::Vector3(std::sin(angle), 0, std::cos(angle)) * (reach * share));
        }
    return best;
}

void BotRoute::Follow(std::vector<engine::Vector3> points) {
    points_ = std::move(points);
    next_ = 0;
}

engine::Vector3 BotRoute::Steer(engine::Vector3 position) {
    while (next_ < points_.size()) {
        const bool reached = FlatDistance(position, points_[next_]) < kReach;
        // Pushed past a waypoint (round a corner, by a door leaf): the next
        // one is then nearer than the two are apart.
        const bool passed =
            next_ + 1 < points_.size() &&
            FlatDistance(position, points_[next_ + 1]) < FlatDistance(points_[next_], points_[next_ + 1]);
        if (!reached && !passed) break;
        ++next_;
    }
    // Once the route is finished this keeps giving the last waypoint; with no route it gives the
    // player's own position, which means no movement.
    return points_.empty() ? position : points_[std::min(next_, points_.size() - 1)];
}

std::vector<engine::Vector3> BotRoute::Ahead(size_t count) const {
    // Both ends are clamped to the size, so a finished route gives an empty list.
    const size_t from = std::min(next_, points_.size());
    return {points_.begin() + static_cast<std::ptrdiff_t>(from),
            points_.begin() + static_cast<std::ptrdiff_t>(std::min(points_.size(), from + count))};
}

float BotRoute::FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float BotRoute::Length(const std::vector<engine::Vector3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += FlatDistance(points[i - 1], points[i]);
    return length;
}

}  // namespace app
