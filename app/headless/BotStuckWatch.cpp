/*
 * The walk is measured from a mark that moves up after each 0.6 of flat distance; staying nearer
 * than that for 2 seconds counts as stuck.
 */
#include "app/headless/BotStuckWatch.h"

#include "app/headless/BotRoute.h"

namespace app {

void BotStuckWatch::Reset(engine::Vector3 position, float gameTime) {
    mark_ = position;
    markTime_ = gameTime;
}

bool BotStuckWatch::IsStuck(engine::Vector3 position, float gameTime) {
    if (BotRoute::FlatDistance(position, mark_) >= kMinProgress) {
        Reset(position, gameTime);
        return false;
    }
    if (gameTime - markTime_ < kWindowSeconds) return false;
    // Restarting the window keeps one standstill from being reported on each following call.
    Reset(position, gameTime);
    return true;
}

}  // namespace app
