#pragma once
// Cuts the jump rope, or frees the player from a pin; otherwise they are used
// on a target like any item, or wasted.
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/items/SelfInteractItem.h"
#include "game/ports/IFirstPrize.h"
#include "game/ports/IPlayer.h"
#include "game/ports/IPlaytime.h"

namespace game {

class Scissors : public SelfInteractItem, public INeedsPeers {
  public:
    // Who may be held, who holds the player and whose rope is cut; handed
    // over with each game scene.
    Peer<IPlayer> player;
    Peer<IFirstPrize> firstPrize;
    Peer<IPlaytime> playtime;

    void CheckPeers(PeerCheck& check) const override;
    bool CanInteractBy(const IItemInteractor* interactor) const override;

  protected:
    void SelfInteract() const override;

  private:
    bool PlayerIsHeld() const;
};

}  // namespace game
