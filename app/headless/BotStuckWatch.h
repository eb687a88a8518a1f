#pragma once
// Notices when the walk stops getting anywhere: a wall corner, a closed door
// the player keeps pushing, a classmate in the way.
#include "engine/math/Vector.h"

namespace app {

class BotStuckWatch {
  public:
    static constexpr float kWindowSeconds = 2;
    static constexpr float kMinProgress = 0.6f;

    // Starts over from `position` (a new route, after standing still on purpose).
    void Reset(engine::Vector3 position, float gameTime);
    // Called while the bot means to walk; true when it has made less than
    // kMinProgress of headway over the last kWindowSeconds.
    bool IsStuck(engine::Vector3 position, float gameTime);

  private:
    engine::Vector3 mark_;
    float markTime_ = 0;
};

}  // namespace app
