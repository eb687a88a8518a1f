/*
 * Copies the level's boxes into navigation geometry, floors as walkable ground and the rest as
 * obstacles, each turned by its own yaw. Ceilings are not handed over.
 */
#include "game/scenes/LevelNavGeometry.h"

#include "engine/math/Quaternion.h"

namespace game {

namespace {

engine::Quaternion Yaw(float degrees) {
    return engine::Quaternion::Euler(0, degrees, 0);
}

}  // namespace

engine::NavGeometry LevelNavGeometry::From(const LevelData& level) {
    engine::NavGeometry geometry;
    for (const LevelBox& floor : level.floors) geometry.AddFloor(floor.center, floor.size, Yaw(floor.yaw));
    for (const LevelBox& wall : level.walls) geometry.AddObstacle(wall.center, wall.size, Yaw(wall.yaw));
    for (const LevelFurniture& f : level.furniture)
        geometry.AddObstacle(f.box.center, f.box.size, Yaw(f.box.yaw));
    for (const LevelVendingMachine& m : level.machines.vendingMachines) {
        engine::Vector3 size = LevelVendingMachine::kSize;
        // The spot lies at the foot of the machine, but an obstacle is given by its centre, so it
        // is raised by half the height: 2.2 / 2 puts a machine at height 0 at 1.1.
        engine::Vector3 center = m.spot.position + engine::Vector3(0, size.y / 2, 0);
        geometry.AddObstacle(center, size, Yaw(m.spot.facing));
    }
    return geometry;
}

}  // namespace game
