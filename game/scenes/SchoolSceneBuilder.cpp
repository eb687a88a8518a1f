/*
 * Assembles the school under one root and gathers the results in a SchoolScene. The door and light
 * builders return their parts, while the spot builder fills the scene by reference.
 */
#include "game/scenes/SchoolSceneBuilder.h"

#include "engine/nav/NavSystem.h"
#include "game/scenes/LevelNavGeometry.h"
#include "game/scenes/SchoolDoorBuilder.h"
#include "game/scenes/SchoolGeometryBuilder.h"
#include "game/scenes/SchoolLightBuilder.h"
#include "game/scenes/SchoolSpotBuilder.h"

namespace game {

SchoolScene SchoolSceneBuilder::Build(engine::Engine& engine, const LevelData& level) {
    SchoolScene scene;
    scene.root = engine.activeScene().CreateObject("School");
    engine::Transform& root = scene.root->transform();
    SchoolGeometryBuilder::Build(level, root);
    scene.doors = SchoolDoorBuilder::Build(level, root);
    scene.lights = SchoolLightBuilder::Build(level, root);
    SchoolSpotBuilder::Build(level, root, scene);
    // The mesh is made from the level data, not from the objects above; hasNavMesh keeps
    // LoadMesh's result.
    scene.hasNavMesh = engine::NavSystem::Of(engine).LoadMesh(LevelNavGeometry::From(level));
    return scene;
}

}  // namespace game
