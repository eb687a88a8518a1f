#pragma once
// Nearest and random picks from a list of scene components, for the patrol
// graph's nodes. Destroyed entries are passed over by the nearest pick.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/foundation/CommonMath.h"

namespace game::NodeQueries {

// Of equally near nodes the first listed wins; null for an empty list.
template <class Node>
Node* Nearest(const std::vector<engine::Ref<Node>>& nodes, engine::Vector3 position) {
    Node* nearest = nullptr;
    float best = 0;
    for (const auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        const float d = CommonMath::SquareDistance(node->transform().position(), position);
        if (!nearest || d < best) {
            nearest = node;
            best = d;
        }
    }
    return nearest;
}

// Uniform over the list; null for an empty list.
template <class Node>
Node* Random(const std::vector<engine::Ref<Node>>& nodes) {
    if (nodes.empty()) return nullptr;
    return nodes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(nodes.size())))].Get();
}

}  // namespace game::NodeQueries
