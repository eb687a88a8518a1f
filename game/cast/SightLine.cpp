/*
 * A single linecast decides whether the point is seen.
 */
#include "game/cast/SightLine.h"

#include "engine/physics/Physics.h"
#include "game/run/GlobalData.h"

namespace game {

bool SightLine::IsClear(engine::Vector3 from, engine::Vector3 to) {
    const GlobalData* config = GlobalData::Instance();
    // Without GlobalData the mask names no layer, so nothing blocks sight.
    const int mask = config ? config->npcVisionObstacleLayer : 0;
    return !engine::Physics::Linecast(from, to, mask);
}

}  // namespace game
