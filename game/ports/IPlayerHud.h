#pragma once
// What the player's controller needs from the HUD: the run toggle, and the two
// targets of the interact button (something to press on, something to use an
// item on). Handed over by whoever builds the scene; without it the player
// walks, and the look scan has nobody to tell.
#include "game/items/IInteractable.h"
#include "game/items/IItemInteractor.h"

namespace game {

class IPlayerHud {
  public:
    virtual ~IPlayerHud() = default;
    // The run toggle is on.
    virtual bool IsRunning() const = 0;
    // What the player looks at within reach, or null; the HUD refreshes the
    // button only when it changed.
    virtual void OverrideInteractButton(const IInteractable* target) = 0;
    // What an item could be used on in front of the player, or null.
    virtual void DectectInteractor(IItemInteractor* interactor) = 0;
};

}  // namespace game
