#pragma once
// What the school's navigation mesh is baked from: every floor slab walkable;
// walls, lintels, furniture and vending machines in the way. Doorways are the
// gaps the walls leave, so doors open or shut never change the mesh; props
// are left out because a run may switch them on or off.
#include "engine/nav/NavGeometry.h"
#include "game/content/LevelData.h"

namespace game {

class LevelNavGeometry {
  public:
    static engine::NavGeometry From(const LevelData& level);
};

}  // namespace game
