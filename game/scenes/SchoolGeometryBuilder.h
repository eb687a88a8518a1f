#pragma once
// The school's static world as scene objects: walls, floors, ceilings and
// furniture as static box colliders on their layers (with their looks for the
// renderer), and the volumes of the not-the-hall layer.
#include "engine/core/GameObject.h"
#include "game/content/LevelData.h"

namespace game {

class SchoolGeometryBuilder {
  public:
    // Furniture at least this tall hides what is behind it from a character's
    // eyes and from the player's (lockers, shelves, stalls); lower furniture
    // is only in the way of walking.
    static constexpr float kSightBlockingHeight = 1.5f;

    static void Build(const LevelData& level, engine::Transform& root);
};

}  // namespace game
