/*
 * Decides what using the scissors does: a pinned player is dealt with first, by turning the holder
 * away, and only without a pin are owed jumps settled by cutting the rope.
 */
#include "game/player/Scissors.h"

#include "engine/core/Log.h"
#include "game/run/GameplayCore.h"

namespace game {

void Scissors::CheckPeers(PeerCheck& check) const {
    check.Require(player, "player");
    check.Require(firstPrize, "FirstPrize");
    check.Require(playtime, "Playtime");
}

bool Scissors::PlayerIsHeld() const {
    const IPlayer* held = player.Get();
    return held && held->IsLocking();
}

// A pin or owed jumps allow use whatever the interactor; otherwise the inherited check on it
// decides.
bool Scissors::CanInteractBy(const IItemInteractor* interactor) const {
    if (GameplayCore::PlaytimeTimes() >= 1 || PlayerIsHeld()) return true;
    return CanInteractByInteractor(interactor);
}

void Scissors::SelfInteract() const {
    if (PlayerIsHeld()) {
        if (IFirstPrize* holder = firstPrize.Get())
            holder->Rotate();
        else
            engine::Log::Warning("Scissors: the player is held but nobody to turn away");
        // Ends here even if jumps are owed, so one use never does both.
        return;
    }
    if (GameplayCore::PlaytimeTimes() >= 1) {
        if (IPlaytime* rope = playtime.Get())
            rope->CutTheRope();
        else
            engine::Log::Warning("Scissors: jumps are owed but there is no rope to cut");
    }
    // Neither: the scissors are used up for nothing.
}

}  // namespace game
