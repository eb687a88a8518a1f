/*
 * Two repeating timers, one to move and one to taunt, run from Start on, and an item triggers an
 * extra move through the same MoveToRandomNode. Moves end in MoveToNode, which sets place, facing
 * and standingNode together, so the next draw can rule out the node he is on. The obstacle is
 * switched separately, by Interact and its timer.
 */
#include "game/cast/Bully.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/Commons.h"
#include "game/services/ServiceManager.h"

namespace game {

bool Bully::IsBlocking() const {
    const engine::GameObject* block = obstacle.Get();
    return block && block->activeSelf();
}

void Bully::Start() {
    if (patrolNodes.empty()) {
        engine::Log::Error("Bully: " + gameObject().name() +
                           " has no nodes to stand on and stays where he is");
    } else {
        // The drawn entry may refer to a node that is gone; MoveToNode then leaves him in place
        // with no standing node.
        MoveToNode(patrolNodes[static_cast<std::size_t>(
                                   engine::Random::Range(0, static_cast<int>(patrolNodes.size())))]
                       .Get());
    }
    Commons::SetInterval(
        this, [this] { MoveToRandomNode(); }, kMoveSeconds);
    Commons::SetInterval(
        this, [this] { Taunt(); }, kTauntSeconds);
}

void Bully::MoveToNode(PatrolNode* node) {
    if (!node) return;
    standingNode = node;
    transform().SetPosition(node->Position());
    const engine::Vector3 facing = FacingOn(*node);
    // Zero means no live neighbour to face, so he keeps the rotation he had.
    if (facing != engine::Vector3::zero()) transform().SetForward(facing);
}

engine::Vector3 Bully::FacingOn(const PatrolNode& node) {
    for (const engine::Ref<PatrolNode>& way : node.nearbyNode)
        if (const PatrolNode* next = way.Get()) return PatrolNode::Direction(node, *next);
    return engine::Vector3::zero();
}

void Bully::MoveToRandomNode() {
    // With no other place to go (a list of one, or only copies of it), he stays.
    const PatrolNode* here = standingNode.Get();
    // This check is what lets the loop below end: it draws until it hits a live node other than
    // his own, so at least one must exist.
    const bool elsewhere =
        std::any_of(patrolNodes.begin(), patrolNodes.end(),
                    [here](const engine::Ref<PatrolNode>& n) { return n && n.Get() != here; });
    if (!elsewhere) return;
    const int count = static_cast<int>(patrolNodes.size());
    for (;;) {
        PatrolNode* node = patrolNodes[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
        if (node && node != here) return MoveToNode(node);
    }
}

void Bully::Taunt() {
    if (engine::AudioSource* voice = audioSource.Get()) voice->Play();
}

bool Bully::Interact(const Item&) {
    MoveToRandomNode();
    // When he has no other node to go to, this switch alone opens the way.
    if (engine::GameObject* block = obstacle.Get()) block->SetActive(false);
    // A second item within the ten seconds moves him again but does not put
    // off the first one's return.
    Commons::SetTimeout(
        this,
        [this] {
            // With items at 0 s and 6 s the obstacle is back at 10 s, and the second callback at
            // 16 s finds it already on.
            if (engine::GameObject* block = obstacle.Get()) block->SetActive(true);
        },
        kPassableSeconds);
    Commons::SetTimeout(
        this, [] { ServiceManager::TryLog("bully_interact"); }, kLogDelay);
    return true;
}

}  // namespace game
