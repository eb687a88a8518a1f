#pragma once
// The lock on the principal's office: a collider that blocks the doorway while
// the player sits out a detention, and a lock the key opens, which ends the
// detention and swings the office door open.
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/items/IItemInteractor.h"
#include "game/ports/IPlayer.h"
#include "game/world/Door.h"

namespace game {

class LockedDoor : public engine::Component, public IItemInteractor, public INeedsPeers {
  public:
    // Scene fields.
    engine::Ref<Door> door;
    engine::Ref<engine::Collider> doorCollider;
    // Who the key opens the door for.
    Peer<IPlayer> player;

    // The key, and only during detention.
    ItemIdentity AcceptType() const override;
    bool Interact(const Item& item) override;
    void CheckPeers(PeerCheck& check) const override { check.Require(player, "player"); }

    void Start() override;
    void OnDestroy() override;

  private:
    void OnDetentionTimeChange();
};

}  // namespace game
