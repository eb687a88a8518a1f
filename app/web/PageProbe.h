#pragma once
// What the browser test reads of the running game, as the headless runner
// prints it after a screenshot: the screens' boxes in canvas pixels, and
// where the player stands and faces (none before a run has begun), and the
// notebooks in play with the way to each, so a test can walk to one.
#include <string>

#include "engine/core/Engine.h"

namespace app {

// {"boxes": [{"kind", "name", "x", "y", "width", "height"}...],
//  "player": {"x", "z", "forwardX", "forwardZ"} or null,
//  "notebooks": [{"name", "x", "z"}...] (those in play)}
std::string PageProbe(engine::Engine& eng, int height);

// The walk along the school's navigation mesh from where the player stands
// to the point (x, z), as [[x, z]...] a metre apart; [] when there is no run
// or no way there.
std::string PageRoute(engine::Engine& eng, float x, float z);

}  // namespace app
