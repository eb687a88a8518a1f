#pragma once
// The looks of the menus and the radar, painted in code: the store's and the
// menu's icons, the radar's disc, sweep and marker. 128 x 128 cells; shapes
// meant to be tinted are painted white.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/render/SpriteCanvas.h"

namespace app {

const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>>& MenuLooks();

}  // namespace app
