#pragma once
// The route asker a walker carries: one request at a time, answered on a
// later frame with waypoints or an error.
#include <functional>

#include "engine/core/Component.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavSystem.h"

namespace engine {

class PathFinder : public Component {
  public:
    // Largest gap between neighbouring waypoints of an answer, so a walker
    // that counts waypoints covers the same distance on any level.
    float waypointSpacing = 1.0f;

    // Asks for a route; `onAnswer` runs on a later frame. A request still in
    // flight is dropped unanswered: only the newest one is answered. Nothing
    // is answered once this component is destroyed.
    void StartPath(Vector3 start, Vector3 end, std::function<void(const NavPath&)> onAnswer);
    bool IsRequestInFlight() const;
    void CancelRequest();

    void OnDestroy() override { CancelRequest(); }

  private:
    NavRequestId request_ = 0;
};

}  // namespace engine
