/*
 * Turns summed unscaled frame times into a rounded rate: 11 frames over 0.22 s show 50, then both
 * sums restart.
 */
#include "game/hud/FpsDisplay.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void FpsDisplay::Update() {
    ++count;
    totalFps += engine::Time::unscaledDeltaTime();
    if (count <= avarageRecord) return;
    if (auto* label = text.Get())
        label->SetText("FPS: " + std::to_string(static_cast<int>(std::nearbyint(1 / (totalFps / count)))));
    count = 0;
    totalFps = 0;
}

}  // namespace game
