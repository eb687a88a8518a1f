#include "game/run/RunClock.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/run/GameplayCore.h"

namespace game::RunClock {

int Seconds() {
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return static_cast<int>(
        std::nearbyint(double(engine::Time::time()) - double(GameplayCore::gameStartTime)));
}

}  // namespace game::RunClock
