#pragma once
// The lock on the principal's office: a collider that blocks the doorway while
// the player sits out a detention, and a lock the key opens, which ends the
// detention and swings the office door open.
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/items/IItemInteractor.h"
#include "game/world/Door.h"

namespace game {

class LockedDoor : public engine::Component, public IItemInteractor {
  public:
    // Scene fields.
    engine::Ref<Door> door;
    engine::Ref<engine::Collider> doorCollider;

    // The key, and only during detention.
    ItemIdentity AcceptType() const override;
    bool Interact(const Item& item) override;

    void Start() override;
    void OnDestroy() override;

  private:
    void OnDetentionTimeChange();
};

}  // namespace game
