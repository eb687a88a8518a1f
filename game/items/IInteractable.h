#pragma once
// Something the player presses the interact button on while looking at it
// (a notebook, the emergency button, an item). The HUD passes no interactor
// when the button was pressed on the target itself.
#include <string>

namespace game {

class IItemInteractor;

class IInteractable {
  public:
    virtual ~IInteractable() = default;
    // Sprite name for the interact button; empty to use the default icon.
    virtual std::string InteractIcon() const = 0;
    virtual void Interact(IItemInteractor* interactor) const = 0;
};

}  // namespace game
