#pragma once
// The hallway cleaning machine. It never stops: it drives long, mostly
// straight routes through the patrol graph, one segment (corner to corner) at
// a time, and sweeps up every walker standing in front of it (the player, the
// head teacher, the staff and pupils), carrying them along to the end of the
// segment, where it drops them. Walkers in a room off the hallway are safe.
// It is no walker itself: nothing holds, slows or sweeps it.
//
// A route starts with a turn, then goes straight on wherever the graph lets
// it; nodes it goes straight through are passed without stopping, so a long
// corridor is one segment. A route ends once its graph length reaches
// GameDesign::MinSweeperTravelLength, and the next starts from its end.
//
// Scene assembly: set currentNode (where it starts), lastNode (the node it is
// taken to come from; may be none) and ease before the first frame.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "game/foundation/TimerHandle.h"
#include "game/run/PatrolNode.h"

namespace game {

class Sweeper : public engine::Component {
  public:
    // Picks up within about 1.41 units straight ahead...
    static constexpr float kSqrReachAhead = 2;
    // ... and about 2.83 units out to the sides (more than 60 degrees off).
    static constexpr float kSqrReachSide = 8;
    static constexpr float kSideFacing = 0.5f;
    static constexpr float kTurnSeconds = 0.1f;
    // Segments shorter than this are driven at two thirds of the speed, evenly.
    static constexpr float kShortSegment = 10;
    static constexpr float kShortSegmentSlowdown = 1.5f;

    // Scene fields; afterwards the end of the route being driven and the node before it.
    engine::Ref<PatrolNode> currentNode;
    engine::Ref<PatrolNode> lastNode;
    // How long segments speed up and slow down.
    engine::Ease ease = engine::Ease::InOutQuad;

    // The corners still to drive to, and the route's end last.
    const std::vector<engine::Ref<PatrolNode>>& CurrentPath() const { return currentPath; }
    bool IsSweeping() const { return isSweeping; }
    // Where the segment being driven ends.
    engine::Vector3 SegmentEnd() const { return segmentEnd; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void GeneratePath();
    void GottaSweepSweepSweeeeepppp();
    void Sweep(engine::Vector3 nextNode, std::function<void()> onSweepDone);
    void PickUpWhatIsInFront();
    bool InReach(engine::Vector3 actor) const;
    void DropAll();

    std::vector<engine::Ref<PatrolNode>> currentPath;
    TimerHandle sweepTimer;
    bool isSweeping = false;
    engine::Vector3 segmentEnd;
};

}  // namespace game
