#pragma once
// What the school's furniture looks like, built from boxes on the object that
// stands for each piece: the piece's collider stays the one box the level
// gives, and the look fills that box with its parts. No part ever moves, so
// all are lit and drawn with the walls, casting their shadows; the small ones
// (legs, handles, drawers, books) only near enough to see. A desk is a top on four legs with
// its chair tucked in on the side away from the teacher; a teacher's desk
// has two pedestals of drawers; lockers are a row of narrow doors with vents
// and handles; a shelf holds rows of books.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/content/LevelData.h"

namespace game::FurnitureLooks {

// `size` is the piece's box in its own space (x across, z deep); `facing`, a
// unit vector in that space, points to where its user sits or stands (the
// side a desk's chair goes, the side a locker opens to).
void Build(engine::GameObject& piece, FurnitureKind kind, engine::Vector3 size, engine::Vector3 facing,
           engine::Color colour);

}  // namespace game::FurnitureLooks
