/*
 * Eating sets the player's stamina cost to zero for kFreeRunSeconds; without a player it only
 * logs.
 */
#include "game/player/Food.h"

#include "engine/core/Log.h"

namespace game {

void Food::SelfInteract() const {
    IPlayer* eater = player.Get();
    if (!eater) {
        engine::Log::Warning("Food: no player to feed");
        return;
    }
    eater->ChangeStatminaMultiplier(0, kFreeRunSeconds);
}

}  // namespace game
