/*
 * Asks the first prize to rotate when the player is pinned, or else has the rope cut when jumps
 * are owed. The same two conditions make CanInteractBy accept whatever interactor it is given,
 * even null; otherwise the usual target test decides.
 */
#include "game/player/Scissors.h"

#include "engine/core/Log.h"
#include "game/foundation/RunSeams.h"
#include "game/run/GameplayCore.h"

namespace game {

namespace {
bool PlayerIsHeld() {
    const IPlayer* player = RunSeams::Player.Get();
    return player && player->IsLocking();
}
}  // namespace

bool Scissors::CanInteractBy(const IItemInteractor* interactor) const {
    if (GameplayCore::PlaytimeTimes() >= 1 || PlayerIsHeld()) return true;
    return CanInteractByInteractor(interactor);
}

void Scissors::SelfInteract() const {
    // The pin is tested first, so a player who is pinned and also owes jumps keeps the rope.
    if (PlayerIsHeld()) {
        if (IFirstPrize* firstPrize = RunSeams::FirstPrize.Get())
            firstPrize->Rotate();
        else
            engine::Log::Warning("Scissors: the player is held but nobody to turn away");
        return;
    }
    if (GameplayCore::PlaytimeTimes() >= 1) {
        if (IPlaytime* playtime = RunSeams::Playtime.Get())
            playtime->CutTheRope();
        else
            engine::Log::Warning("Scissors: jumps are owed but there is no rope to cut");
    }
    // Neither: the scissors are used up for nothing.
}

}  // namespace game
