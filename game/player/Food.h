#pragma once
// Eating makes running free of stamina for a while. Always of the Food kind,
// whatever key the catalogue files it under.
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/items/SelfInteractItem.h"
#include "game/ports/IPlayer.h"

namespace game {

class Food : public SelfInteractItem, public INeedsPeers {
  public:
    static constexpr float kFreeRunSeconds = 30;

    // Who eats it; handed over with each game scene.
    Peer<IPlayer> player;

    ItemIdentity Id() const override { return ItemIdentity::Food; }
    void CheckPeers(PeerCheck& check) const override { check.Require(player, "player"); }

  protected:
    void SelfInteract() const override;
};

}  // namespace game
