/*
 * Picks a walker's next waypoint from the neighbours of the node it stands on. The random rule
 * redraws until it finds a usable way, while the turning and straight rules share one shuffled
 * walk that judges each way by a dot product. The flight rule compares squared distances, which
 * needs no square root. With no previous node, the turning and straight rules take the front of
 * the list, and an earlier shuffle may have changed that front.
 */
#include "game/run/PatrolNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/foundation/CommonCollection.h"
#include "game/foundation/CommonMath.h"

namespace game {

namespace {
// cos of about 25.8 degrees: a way this close to the direction of travel goes on straight.
constexpr float kStraightDot = 0.9f;
// cos of 120 degrees: a way at least this far round bends back.
constexpr float kBackDot = -0.5f;
}  // namespace

engine::Vector3 PatrolNode::Position() const {
    return transform().position();
}

engine::Vector3 PatrolNode::Direction(const PatrolNode& from, const PatrolNode& to) {
    return (to.Position() - from.Position()).Normalized();
}

PatrolNode* PatrolNode::First() const {
    return nearbyNode.empty() ? nullptr : nearbyNode.front().Get();
}

bool PatrolNode::HasWayOtherThan(const PatrolNode* lastNode) const {
    for (const auto& ref : nearbyNode)
        if (ref && ref.Get() != lastNode) return true;
    return false;
}

PatrolNode* PatrolNode::GetNextNode(const PatrolNode* lastNode) {
    // A broken graph (every way leads back) must not spin the draw for ever.
    if (nearbyNode.size() == 1 || !HasWayOtherThan(lastNode)) return First();
    const int count = static_cast<int>(nearbyNode.size());
    for (;;) {
        PatrolNode* next = nearbyNode[static_cast<size_t>(engine::Random::Range(0, count))].Get();
        // Redrawing keeps the odds even: with A, B and C listed and B last, draws of B are thrown
        // away and A and C get half each.
        if (next && next != lastNode) return next;
    }
}

template <class Pick>
PatrolNode* PatrolNode::PickOnward(const PatrolNode& lastNode, Pick pick) {
    CommonCollection::Shuffle(nearbyNode);
    const engine::Vector3 travel = Direction(lastNode, *this);
    for (const auto& ref : nearbyNode) {
        PatrolNode* way = ref.Get();
        if (!way || way == &lastNode) continue;
        if (pick(way, engine::Vector3::Dot(Direction(*this, *way), travel))) return way;
    }
    return nullptr;
}

PatrolNode* PatrolNode::GetTurningNode(const PatrolNode* lastNode, PatrolNode*& any) {
    any = nullptr;
    if (nearbyNode.size() == 1 || !lastNode) return First();
    return PickOnward(*lastNode, [&any](PatrolNode* way, float bend) {
        // A right-angled corner has bend 0 and is taken; a 20 degree bend has about 0.94 and only
        // lands in `any`.
        if (bend < kStraightDot) return true;
        any = way;
        return false;
    });
}

PatrolNode* PatrolNode::GetStraightNode(const PatrolNode* lastNode, PatrolNode*& any) {
    any = nullptr;
    if (nearbyNode.size() == 1 || !lastNode) return First();
    return PickOnward(*lastNode, [&any](PatrolNode* way, float bend) {
        if (bend > kStraightDot) return true;
        // A 60 degree bend (0.5) is kept, a 150 degree one (about -0.87) is not. `any` may be set
        // even when a straight way is then found, so the returned node comes first.
        if (bend > kBackDot) any = way;
        return false;
    });
}

PatrolNode* PatrolNode::GetRunnawayNode(engine::Vector3 runnawayFrom) const {
    PatrolNode* farthest = nullptr;
    float best = 0;
    for (const auto& ref : nearbyNode) {
        PatrolNode* way = ref.Get();
        if (!way) continue;
        const float d = CommonMath::SquareDistance(way->Position(), runnawayFrom);
        // The null test lets the first live neighbour in even at distance 0, where d > best would
        // fail.
        if (!farthest || d > best) {
            farthest = way;
            best = d;
        }
    }
    return farthest;
}

}  // namespace game
