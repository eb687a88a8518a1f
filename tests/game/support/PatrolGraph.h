#pragma once
// Patrol graphs drawn by hand for a test: nodes at chosen points, linked both ways.
#include <string>

#include "engine/core/GameObject.h"
#include "game/run/PatrolNode.h"

namespace testing_support {

inline game::PatrolNode* MakePatrolNode(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::CreateGameObject(name);
    go->transform().SetPosition(at);
    return go->AddComponent<game::PatrolNode>();
}

inline void LinkPatrolNodes(game::PatrolNode* a, game::PatrolNode* b) {
    a->nearbyNode.emplace_back(b);
    b->nearbyNode.emplace_back(a);
}

}  // namespace testing_support
