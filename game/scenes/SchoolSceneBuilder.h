#pragma once
// Builds the game scene's static school from a loaded level: one "School"
// root holding the geometry, the doors, the lights and the named spots, and
// the navigation mesh (from the cache when the level has not changed). The
// level must outlive the scene: SchoolDoor points into it.
#include "engine/core/Engine.h"
#include "game/content/LevelData.h"
#include "game/scenes/SchoolScene.h"

namespace game {

class SchoolSceneBuilder {
  public:
    // Into the engine's active scene. A nav mesh that cannot be baked is
    // logged and leaves hasNavMesh false; everything else is still built.
    static SchoolScene Build(engine::Engine& engine, const LevelData& level);
};

}  // namespace game
