/*
 * Sets the player's stamina cost to 0 for 30 seconds, or only logs when no player is registered.
 */
#include "game/player/Food.h"

#include "engine/core/Log.h"
#include "game/foundation/RunSeams.h"

namespace game {

void Food::SelfInteract() const {
    IPlayer* player = RunSeams::Player.Get();
    if (!player) {
        engine::Log::Warning("Food: no player to feed");
        return;
    }
    player->ChangeStatminaMultiplier(0, kFreeRunSeconds);
}

}  // namespace game
