#pragma once
// The red button in the principal's office, there only while the player sits
// out a detention: pressing it shows a rewarded advertisement, with the game
// paused behind it, and a reward ends the detention at once.
#include <string>

#include "engine/core/Component.h"
#include "game/items/IInteractable.h"

namespace game {

class EmergencyButton final : public engine::Component, public IInteractable {
  public:
    // Scene field: the interact button's icon while the player looks at it.
    std::string interactIcon;

    static constexpr const char* kUsedEvent = "emergency_button_used";

    std::string InteractIcon() const override { return interactIcon; }
    void Interact(IItemInteractor* interactor) const override;

    // The object must be active when the scene starts, so that the button
    // hears the detention change; it hides itself from then on.
    void Start() override;
    void OnDestroy() override;

  private:
    void OnDetentionTimeChange();
};

}  // namespace game
