#pragma once
// The pictures of the end of a run and the leaderboard, painted in code: the
// jump scare (the head teacher's face, close enough to touch) and the medals
// of the first three places.
#include <functional>
#include <string>
#include <vector>

#include "app/render/SpriteCanvas.h"

namespace app {

struct PaintedLook {
    std::string name;
    int width, height;
    std::function<void(SpriteCanvas&)> paint;
};

// In the order they are laid into the atlas, left to right on one row.
const std::vector<PaintedLook>& EndScreenLooks();

}  // namespace app
