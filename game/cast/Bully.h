#pragma once
// The bully stands in a hallway and blocks it. He never walks: he stands on
// one of his nodes and jumps to another every three minutes, and taunts every
// thirty seconds. Any item gets the player past: he takes it, goes to another
// of his nodes, and his obstacle is off for ten seconds. He is no walker:
// nothing holds, sweeps or slows him.
//
// Scene assembly: set patrolNodes (at least two), the obstacle (a child of his
// object, so that it goes where he goes) and the audio source with his clip
// before the first frame.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/items/IItemInteractor.h"
#include "game/run/PatrolNode.h"

namespace game {

class Bully : public engine::Component, public IItemInteractor {
  public:
    static constexpr float kMoveSeconds = 180;
    static constexpr float kTauntSeconds = 30;
    static constexpr float kPassableSeconds = 10;
    static constexpr float kLogDelay = 0.1f;

    // Scene fields.
    std::vector<engine::Ref<PatrolNode>> patrolNodes;
    engine::Ref<engine::GameObject> obstacle;
    engine::Ref<engine::AudioSource> audioSource;

    PatrolNode* StandingNode() const { return standingNode.Get(); }
    // Whether his obstacle blocks the way now.
    bool IsBlocking() const;

    // Every kind of item.
    ItemIdentity AcceptType() const override { return ItemIdentity::Anything; }
    // Takes it (the item-use path has already taken it from the player) and
    // lets the player by; always true.
    bool Interact(const Item& item) override;

    void Start() override;

    // The way he faces on `node`: along its hallway (towards its first
    // neighbour); zero for a node without one.
    static engine::Vector3 FacingOn(const PatrolNode& node);

  private:
    // Stands on `node` at once, facing along its hallway, so that the
    // obstacle in front of him lies across it.
    void MoveToNode(PatrolNode* node);
    void MoveToRandomNode();
    void Taunt();

    engine::Ref<PatrolNode> standingNode;
};

}  // namespace game
