#pragma once
// The school's walking characters other than the head teacher. By default an
// NPC wanders the patrol graph from node to random neighbouring node along
// routes from its PathFinder; a subclass can send it to a fixed point or after
// a moving transform, or take over its walking, only through the hooks and
// protected operations below. A holder carries it along; once released it
// heads for the nearest node. A soda halves its speed for 5 s.
//
// Scene assembly: add a PathFinder to the object, then this component (a
// subclass); set the start node with SetStartNode and the walking speed with
// SetSpeed, and hand it the player (who throws the soda), before the first
// frame.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/PathFinder.h"
#include "game/foundation/MovingObject.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/foundation/TimerHandle.h"
#include "game/items/IItemInteractor.h"
#include "game/items/Item.h"
#include "game/ports/IPlayer.h"
#include "game/run/PatrolNode.h"

namespace game {

class NpcPatrol : public MovingObject, public IItemInteractor, public INeedsPeers {
  public:
    // Marks "no fixed point": the NPC heads for currentTarget instead.
    static constexpr engine::Vector3 NilVector{-9999, -9999, -9999};
    static constexpr float kSodaDivide = 2;
    static constexpr float kSodaSeconds = 5;

    // Looked up on the NPC's object at start.
    engine::Ref<engine::PathFinder> pathFinder;
    // Seconds of game time between route updates.
    float updatePathInterval = 0.5f;
    // The player, whose soda flies from above the player's head.
    Peer<IPlayer> player;

    // Where the NPC stands at start, and the node it is taken to have come
    // from (it will not walk back there first), or none.
    void SetStartNode(PatrolNode* start, PatrolNode* cameFrom = nullptr);
    // What the HUD may offer to use on this NPC; a soda unless the scene says otherwise.
    void SetAcceptItemType(ItemIdentity type) { acceptItemType = type; }

    bool IsTrackingDirectly() const { return _currentTargetPos == NilVector; }
    engine::Vector3 Position() const override;
    ItemIdentity AcceptType() const override { return acceptItemType; }

    // What a subclass reads about the route it walks (tests and debug aids too).
    PatrolNode* CurrentNode() const { return currentNode.Get(); }
    PatrolNode* LastNode() const { return lastNode.Get(); }
    bool IsWalkingRoute() const { return movingPath.has_value(); }

    // A subclass with peers of its own names them after these.
    void CheckPeers(PeerCheck& check) const override;

    void Start() override;
    void Update() override;

  protected:
    // Hooks, after Position, OnLocked and OnUnlocked of MovingObject.
    // Once, at the end of start, after the NPC stands on its node and has a target.
    virtual void OnStart() {}
    // Every frame after the walking step, except while held.
    virtual void OnUpdate() {}
    // The route is used up, or a route update finds the NPC within 1 unit of
    // its target while it walks no route. Base: on to a random next node.
    virtual void OnPathReached();

  public:
    // The player used an item on it. Base: a soda slows it (false when a soda
    // already does); anything else is refused.
    bool Interact(const Item& item) override;

  protected:
    // Released: heads for the nearest node from where the holder left it.
    void OnUnlocked() override;

    engine::Vector3 CurrentTargetPos() const;
    void SetCurrentTargetPos(engine::Vector3 position) { _currentTargetPos = position; }
    engine::Transform* CurrentTarget() const;
    void SetCurrentTarget(engine::Transform* target);

    // On from the current node to a random neighbour; the target stays.
    void UpdateNode();
    void SetTargetNode(PatrolNode* node);
    void HeadToNearestNode();
    void BackToPatrol();
    void StopBackToPatrol();

    engine::Ref<PatrolNode> currentNode;
    engine::Ref<PatrolNode> lastNode;
    bool isAutoMoving = true;
    bool isAutoLookat = true;
    TimerHandle backToPatrol;

  private:
    void AdvanceToNextNode();
    void WalkStep();
    void UpdatePath();

    engine::Ref<engine::GameObject> currentTarget;
    engine::Vector3 _currentTargetPos = NilVector;
    ItemIdentity acceptItemType = ItemIdentity::Soda;
    std::optional<std::vector<engine::Vector3>> movingPath;
    size_t currentWaypointIndex = 0;
};

}  // namespace game
