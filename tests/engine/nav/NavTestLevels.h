#pragma once
// Small hand-made levels for the navigation tests.
#include "engine/nav/NavGeometry.h"

namespace navtest {

// A 20 x 10 floor (x 0..20, z 0..10, top at y = 0) split by a wall across
// x = 10, 3 units high and 0.25 thick, with one doorway centred on z = 5.
// Above the doorway the wall goes on from `lintelHeight` up.
inline engine::NavGeometry Corridor(float doorWidth = 1.6f, float lintelHeight = 2.3f) {
    engine::NavGeometry g;
    g.AddFloor({10, -0.1f, 5}, {20, 0.2f, 10});
    const float d0 = 5 - doorWidth / 2, d1 = 5 + doorWidth / 2;
    g.AddObstacle({10, 1.5f, d0 / 2}, {0.25f, 3, d0});
    g.AddObstacle({10, 1.5f, (d1 + 10) / 2}, {0.25f, 3, 10 - d1});
    g.AddObstacle({10, (lintelHeight + 3) / 2, 5}, {0.25f, 3 - lintelHeight, doorWidth});
    return g;
}

// The corridor plus a floor island 4 units beyond its +x end.
inline engine::NavGeometry CorridorAndIsland() {
    engine::NavGeometry g = Corridor();
    g.AddFloor({27, -0.1f, 5}, {6, 0.2f, 6});
    return g;
}

}  // namespace navtest
