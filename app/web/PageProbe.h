#pragma once
// What the browser test reads of the running game, as the headless runner
// prints it after a screenshot: the screens' boxes in canvas pixels, and
// where the player stands and faces (none before a run has begun).
#include <string>

#include "engine/core/Engine.h"

namespace app {

// {"boxes": [{"kind", "name", "x", "y", "width", "height"}...],
//  "player": {"x", "z", "forwardX", "forwardZ"} or null}
std::string PageProbe(engine::Engine& eng, int height);

}  // namespace app
