#pragma once
// The keyboard on the think pad: a typed digit or letter presses the shown
// subject's key that carries it, Backspace its delete key and Enter its
// confirm key. The press goes through the pad's screen at the key's middle,
// as a finger's would, so a hidden or covered key is not pressed and the key
// flashes as it does under a finger. Subjects without such keys (the colours)
// take only Enter.
#include "engine/core/Component.h"

namespace engine::ui {
class Widget;
}

namespace game {

class ThinkPadKeys : public engine::Component {
  public:
    // Pointer id of the keyboard's presses, apart from every finger's.
    static constexpr int kKeyboardPointer = 1000;
    void Update() override;

  private:
    static void Press(engine::ui::Widget& key);
};

}  // namespace game
