#pragma once
// A waypoint of the hallway patrol graph. Walkers go from node to node; each
// rule below picks where to go next from the node the walker stands at,
// knowing the node it came from. The level loader refuses graphs with a node
// that has no neighbour, lists itself or lists a neighbour twice.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

class PatrolNode : public engine::Component {
  public:
    // Neighbours, one way as stored (the level lists each link at both ends).
    // The turning and straight rules shuffle this list in place.
    std::vector<engine::Ref<PatrolNode>> nearbyNode;

    engine::Vector3 Position() const;

    // A random neighbour other than `lastNode`; a dead end sends the walker back.
    PatrolNode* GetNextNode(const PatrolNode* lastNode);
    // A neighbour that turns away from the direction of travel by more than
    // about 26 degrees (a way back counts). `any` gets the last nearly straight
    // way met while looking; both are null when there is none.
    PatrolNode* GetTurningNode(const PatrolNode* lastNode, PatrolNode*& any);
    // A neighbour that goes on nearly straight. `any` gets the last side way met
    // that does not bend back by 120 degrees or more.
    PatrolNode* GetStraightNode(const PatrolNode* lastNode, PatrolNode*& any);
    // The neighbour farthest from `runnawayFrom`; ties go to the earlier one.
    PatrolNode* GetRunnawayNode(engine::Vector3 runnawayFrom) const;

    // Unit direction from `from` to `to` (zero for two nodes on one spot).
    static engine::Vector3 Direction(const PatrolNode& from, const PatrolNode& to);

  private:
    PatrolNode* First() const;
    bool HasWayOtherThan(const PatrolNode* lastNode) const;
    // Walks the ways in a new random order, leaving out the one back to
    // `lastNode`, and returns the first that `pick(way, bend)` takes; `bend` is
    // the cosine between the way and the travel so far (1 straight on).
    template <class Pick>
    PatrolNode* PickOnward(const PatrolNode& lastNode, Pick pick);
};

}  // namespace game
