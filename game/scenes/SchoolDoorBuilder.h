#pragma once
// Door objects: a root at the middle of the threshold facing into the room
// with the trigger in front of and behind it, its leaves on their hinges
// (closed) and the hitbox that blocks the doorway. The office's locked door also gets
// the bar that holds it shut during detention (LockedDoor switches its
// collider on and off). The Door and LockedDoor
// components are added on the root by the world code, from SchoolDoor.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/LevelData.h"
#include "game/scenes/SchoolScene.h"

namespace game {

class SchoolDoorBuilder {
  public:
    static constexpr float kLeafThickness = 0.08f;

    static std::vector<SchoolDoor> Build(const LevelData& level, engine::Transform& root);
};

}  // namespace game
