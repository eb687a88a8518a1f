#pragma once
// Whether a character sees a point: the straight line to it crosses nothing
// on the characters' vision obstacle layers (GlobalData::npcVisionObstacleLayer).
// There is no angle and no distance limit; the school's walls do the hiding.
#include "engine/math/Vector.h"

namespace game {

class SightLine {
  public:
    static bool IsClear(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace game
