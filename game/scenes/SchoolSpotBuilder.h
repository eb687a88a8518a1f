#pragma once
// The named points of the school as empty scene objects the game attaches its
// behaviour to: patrol nodes (with their PatrolNode and its neighbours), item places, notebook and coin
// spots, exits, machines (with the body that stands in the way), where each character begins, the detention
// spot, the player's start, and the props of the random groups.
#include "engine/core/GameObject.h"
#include "game/content/LevelData.h"
#include "game/scenes/SchoolScene.h"

namespace game {

class SchoolSpotBuilder {
  public:
    // Fills everything of `scene` but the doors, lights and nav mesh.
    static void Build(const LevelData& level, engine::Transform& root, SchoolScene& scene);
};

}  // namespace game
