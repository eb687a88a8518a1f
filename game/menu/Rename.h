#pragma once
// The rename panel: a text field over the player's name. Opening it swaps
// the rename button for the confirm button and fills the field with the
// stored name; confirming closes it and stores the text exactly as typed
// (an empty name too). The field takes the keyboard on the desktop and the
// platform's text input on phones while it has the focus.
//
// It sits on the panel's object beside the ScreenPanel that shows it.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "engine/ui/InputField.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class Rename : public engine::Component {
  public:
    engine::ui::WidgetRef<engine::ui::InputField> inputField;
    engine::ui::WidgetRef<engine::ui::Button> confirmBtn, renameBtn;
    // Raised after a name was stored.
    engine::ui::Event<> OnNameConfirm;

    // Where the player's display name is kept.
    static constexpr const char* kNameKey = "NAME";

    void OnConfirmName();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
