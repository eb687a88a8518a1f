#pragma once
// A walk along the navigation mesh: finding a route to somewhere the player
// can reach a thing from, and which waypoint to head for next as the player
// moves along it.
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"

namespace app {

class BotRoute {
  public:
    // Close enough to a waypoint to head for the next one; with waypoints a
    // unit apart the player aims about a unit ahead and rounds corners smoothly.
    static constexpr float kReach = 0.75f;

    // The shortest route from `from` that ends within `reach` (flat distance)
    // of `to`. A notebook on a desk or an exit in a doorway lies off the walk
    // surface; the walk surface nearest to it may be a nook the player cannot
    // get into, so spots round it are tried too. Nothing when none will do.
    static std::optional<std::vector<engine::Vector3>> Find(engine::NavMesh& mesh, engine::Vector3 from,
                                                            engine::Vector3 to, float reach);

    void Follow(std::vector<engine::Vector3> points);
    void Clear() {
        points_.clear();
        next_ = 0;
    }
    bool empty() const { return points_.empty(); }

    // The point to walk to from `position`, passing the waypoints reached.
    engine::Vector3 Steer(engine::Vector3 position);
    bool Finished() const { return !points_.empty() && next_ >= points_.size(); }
    // Up to `count` of the waypoints still to reach, the next first.
    std::vector<engine::Vector3> Ahead(size_t count) const;

    static float FlatDistance(engine::Vector3 a, engine::Vector3 b);
    // Walking length of a route, start to end.
    static float Length(const std::vector<engine::Vector3>& points);

  private:
    std::vector<engine::Vector3> points_;
    size_t next_ = 0;
};

}  // namespace app
